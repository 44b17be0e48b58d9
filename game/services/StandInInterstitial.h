#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/SdkWorker.h"

class InterstitialAdView;

// One full-screen ad (an interstitial, or a rewarded ad) of the desktop's stand-in ad network, as
// the ads SDK hands one out. Every result (loaded, opened, reward earned, closed, failed to show)
// arrives through the SDK's worker, so the game gets it on the main thread a frame or so later,
// as it would from the real network.
class StandInInterstitial : public std::enable_shared_from_this<StandInInterstitial> {
public:
    struct Handlers {
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(const std::string& error)> failedToShow;
        // Rewarded ads only: the ad was watched to the end (AdStandInScript's rewardedWatchedToEnd).
        std::function<void(const std::string& type, int amount)> earned;
    };
    // The ad, or null and the network's error text.
    using Loaded = std::function<void(std::shared_ptr<StandInInterstitial> ad, const std::string& error)>;

    StandInInterstitial(std::shared_ptr<SdkWorker> sdk, std::string adUnit);
    ~StandInInterstitial();

    // Asks the network for an ad of adUnit, which it has when fills.
    static void Load(const std::shared_ptr<SdkWorker>& sdk, const std::string& adUnit, bool fills, Loaded done);

    bool CanShowAd() const { return state_ == State::Ready; }
    void Show(Handlers handlers);
    // Takes the ad off the screen, if it is there; the handle cannot be shown after this.
    void Destroy();
    std::string ResponseInfo() const;

private:
    enum class State { Ready, Shown, Destroyed };
    void CloseByUser();

    std::shared_ptr<SdkWorker> sdk_;
    std::string adUnit_;
    State state_ = State::Ready;
    Handlers handlers_;
    eng::Ref<InterstitialAdView> view_;
};
