#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

class SdkWorker;
class BannerAdView;

// The banner of the desktop's stand-in ad network, as the ads SDK hands one out: created at the
// top edge of the screen, the full screen width and kHeightPoints high, loaded once. Its load
// result arrives through the SDK's worker, so the game gets it on the main thread a frame later.
class StandInBanner : public std::enable_shared_from_this<StandInBanner> {
public:
    static constexpr float kHeightPoints = 50;
    // An empty error text is a loaded ad.
    using Loaded = std::function<void(const std::string& error)>;

    StandInBanner(std::shared_ptr<SdkWorker> sdk, std::string adUnit);
    ~StandInBanner();

    // Asks the network for an ad; the answer follows AdStandInScript::Current().
    void LoadAd(Loaded done);
    void Show();
    void Hide();
    // The banner's height on this screen: its points at the screen's density, whether shown or not.
    float GetHeightInPixels() const;

private:
    std::shared_ptr<SdkWorker> sdk_;
    std::string adUnit_;
    eng::Ref<BannerAdView> view_;
};
