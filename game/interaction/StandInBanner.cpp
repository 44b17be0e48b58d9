#include "game/interaction/StandInBanner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "game/framework/AdStandInScript.h"
#include "game/framework/SdkWorker.h"
#include "game/interaction/BannerAdView.h"

namespace {

// A phone held sideways is about 360 points high; the density follows from the screen's pixels.
constexpr float kLandscapePoints = 360;

}  // namespace

StandInBanner::StandInBanner(std::shared_ptr<SdkWorker> sdk, std::string adUnit)
    : sdk_(std::move(sdk)), adUnit_(std::move(adUnit)) {}

StandInBanner::~StandInBanner() {
    if (BannerAdView* view = view_.get()) eng::Destroy(view->gameObject());
}

void StandInBanner::LoadAd(Loaded done) {
    const bool fills = AdStandInScript::Current().bannerFills;
    const std::string unit = adUnit_;
    // The outcome is fixed at the time of the request, and the job holds its own copies, so it
    // does not need this banner to be alive when it runs.
    sdk_->Report([fills, unit, done = std::move(done)] {
        done(fills ? "" : "No fill (the desktop's stand-in ad network has no banner for " + unit + ")");
    });
}

float StandInBanner::GetHeightInPixels() const {
    const int shortSide = std::min(eng::Device::screenWidth(), eng::Device::screenHeight());
    // On 1920 x 1080 the density is 1080 / 360 = 3 and the banner 150 pixels high; a short side
    // under 360 counts as density 1, giving 50.
    const float density = std::max(1.0f, static_cast<float>(shortSide) / kLandscapePoints);
    return kHeightPoints * density;
}

void StandInBanner::Show() {
    if (!view_) view_.Reset(BannerAdView::Create());
    view_->Place(GetHeightInPixels());
    view_->gameObject()->SetActive(true);
}

void StandInBanner::Hide() {
    if (BannerAdView* view = view_.get()) view->gameObject()->SetActive(false);
}
