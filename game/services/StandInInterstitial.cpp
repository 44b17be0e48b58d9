/*
 * Acts out the life of one full-screen ad, from Ready through Shown to Destroyed, with no way
 * back. Load hands out the ad, Show puts up the view, and the view's close callback leads to
 * CloseByUser, which reports the outcome. A handle is good for one showing.
 */
#include "game/services/StandInInterstitial.h"

#include "engine/core/GameObject.h"
#include "game/framework/AdStandInScript.h"
#include "game/services/InterstitialAdView.h"

StandInInterstitial::StandInInterstitial(std::shared_ptr<SdkWorker> sdk, std::string adUnit)
    : sdk_(std::move(sdk)), adUnit_(std::move(adUnit)) {}

StandInInterstitial::~StandInInterstitial() { Destroy(); }

void StandInInterstitial::Load(const std::shared_ptr<SdkWorker>& sdk, const std::string& adUnit, bool fills,
                               Loaded done) {
    sdk->Report([sdk, adUnit, fills, done = std::move(done)] {
        if (fills) done(std::make_shared<StandInInterstitial>(sdk, adUnit), "");
        else done(nullptr, "No fill (the desktop's stand-in ad network has no ad for " + adUnit + ")");
    });
}

void StandInInterstitial::Show(Handlers handlers) {
    if (state_ != State::Ready) return;
    // Set before the scripted failure is checked, so an ad that failed to show cannot be tried
    // again.
    state_ = State::Shown;
    handlers_ = std::move(handlers);
    if (!AdStandInScript::Current().interstitialOpens) {
        sdk_->Report([failed = handlers_.failedToShow] {
            if (failed) failed("The ad could not be shown");
        });
        return;
    }
    // The view's callback holds the ad weakly, so an open view does not keep it alive; if the ad
    // is gone, closing does nothing.
    std::weak_ptr<StandInInterstitial> self = weak_from_this();
    view_.Reset(InterstitialAdView::Show([self] {
        if (auto ad = self.lock()) ad->CloseByUser();
    }));
    sdk_->Report(handlers_.opened);
}

void StandInInterstitial::CloseByUser() {
    view_.Reset();
    // The reward is handed to the worker ahead of the closed event.
    if (handlers_.earned && AdStandInScript::Current().rewardedWatchedToEnd)
        sdk_->Report([earned = handlers_.earned] { earned("coins", 1); });
    sdk_->Report(handlers_.closed);
}

void StandInInterstitial::Destroy() {
    // Also runs from the destructor, possibly after an explicit call; view_ is empty by then, so
    // repeating it does no harm.
    state_ = State::Destroyed;
    if (InterstitialAdView* view = view_.get()) eng::Destroy(view->gameObject());
    view_.Reset();
}

std::string StandInInterstitial::ResponseInfo() const { return "{ adUnit: " + adUnit_ + ", network: desktop stand-in }"; }
