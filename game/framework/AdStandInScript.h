#pragma once
#include <string_view>

namespace eng {
class Files;
}

// What the desktop's stand-in ad network answers. The desktop has no ad network, so by default it
// has no ads to give; a developer (or a scripted walk) puts "ad_stand_in.json" in the data folder
// to be served ads, and tests set the answers directly.
struct AdStandInScript {
    static constexpr const char* kFile = "ad_stand_in.json";

    // A request for an interstitial gets one.
    bool interstitialFills = false;
    // A shown interstitial opens; false: it fails to show.
    bool interstitialOpens = true;
    // A request for a rewarded ad gets one; a shown one is watched to the end before its close.
    bool rewardedFills = false;
    bool rewardedWatchedToEnd = true;
    // The banner's request gets an ad.
    bool bannerFills = false;
    // What the consent library finds: no consent needed (a user outside a consent region), a
    // consent form to show, or an error updating the consent information or loading the form.
    enum class Consent { NotRequired, Required, UpdateError, FormError };
    Consent consent = Consent::NotRequired;

    // The answers in the data folder's kFile; defaults when there is none, and a log line naming
    // the file when it is malformed.
    static AdStandInScript Load(const eng::Files& files);
    static AdStandInScript Parse(std::string_view json, std::string_view where);

    // The answers of this run: loaded from the running world's data folder on first use.
    static AdStandInScript& Current();
    // Tests: forget the answers, so the next Current loads them again.
    static void Reset();
};
