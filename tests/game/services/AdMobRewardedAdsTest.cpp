/*
 * Runs one table of rewarded-ad outcomes through the same steps and compares what the caller hears
 * with the expected answer. Each row scripts the network, sets up both the rewarded and the
 * interstitial ads and waits for both to settle before ShowAds is called. From there a row ends by
 * closing an ad, by a failure to open or by an alert. Every row must finish with both volumes at
 * 1.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/framework/AdStandInScript.h"
#include "game/framework/AudioManager.h"
#include "game/services/AdMobInterstitialAds.h"
#include "game/services/AdMobRewardedAds.h"
#include "game/services/InterstitialAdView.h"
#include "game/services/StandInAlertView.h"
#include "tests/game/support/SdkSteps.h"

namespace {

// The close button's centre in screen pixels (bottom-left origin) on the harness's 1920x1080.
const eng::Vector2 kCloseButton{1920 - 40 - 60, 1080 - 40 - 60};

// Finds a rewarded ad as well as an interstitial standing in for one, as both appear under the
// same object name.
bool AdOnScreen() { return eng::GameObject::Find(InterstitialAdView::kObjectName) != nullptr; }
bool AlertOnScreen() { return eng::GameObject::Find(StandInAlertView::kObjectName) != nullptr; }

// Every way a rewarded ad can go, on the shipped main scene, with the ads set up as a caller
// would: what the caller hears, and that the game's sound is back afterwards.
TEST(AdMobRewardedAdsTest, EachOutcomeTellsTheCallerOnceAndRestoresTheSound) {
    const struct {
        const char* name;
        bool rewardedFills, watchedToEnd, opens, interstitialFills;
        // Empty means the callback never runs, which is a different outcome from hearing false.
        std::optional<bool> heard;
        bool alert;
    } cases[] = {
        {"watched to the end", true, true, true, false, true, false},
        {"closed early", true, false, true, false, false, false},
        {"failed to show", true, true, false, false, false, false},
        {"an interstitial stands in", false, true, true, true, true, false},
        {"nothing at all", false, true, true, false, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The script outlives the harness, so answers from the previous row would carry over
        // without this.
        AdStandInScript::Reset();
        eng::testing::Harness h;
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Step();
        AdStandInScript& script = AdStandInScript::Current();
        script.rewardedFills = c.rewardedFills;
        script.rewardedWatchedToEnd = c.watchedToEnd;
        script.interstitialOpens = c.opens;
        script.interstitialFills = c.interstitialFills;
        AdMobRewardedAds* rewarded = AdMobRewardedAds::Instance();
        AdMobInterstitialAds* interstitial = AdMobInterstitialAds::Instance();
        rewarded->InitRewardAds(1);
        interstitial->InitInterstitialAds(1, false);
        // Waits for both kinds of ad, since ShowAds may fall back from one to the other. A filled
        // rewarded request needs its one slot loaded, a refused one must have given its slot up,
        // and the interstitial must be ready or gone. In the last row both lists end empty.
        StepUntilReported(h, [&] {
            return rewarded->slotCount() == (c.rewardedFills ? 1u : 0u) && (!c.rewardedFills || rewarded->HaveLoadedAds()) &&
                   (interstitial->HaveLoadedAds() || interstitial->slotCount() == 0);
        });

        std::optional<bool> heard;
        int calls = 0;
        rewarded->ShowAds(CallBack<bool>([&](bool earned) {
            heard = earned;
            ++calls;
        }));
        if (c.alert) {
            EXPECT_TRUE(AlertOnScreen());
        } else {
            // An ad that fails to open has no button to tap, so that row only waits for the
            // callback.
            if (c.opens) {
                ASSERT_TRUE(StepUntilReported(h, [] { return AdOnScreen(); }));
                EXPECT_FLOAT_EQ(AudioManager::Instance()->soundVolume, 0);
                // The same tap ends the full and the early-closed viewing. The scripted
                // rewardedWatchedToEnd alone decides which one the caller hears.
                h.Tap(kCloseButton);
            }
            StepUntilReported(h, [&] { return calls > 0; });
        }
        // Extra frames let a repeated callback arrive before the calls are counted.
        h.Step(3);
        EXPECT_EQ(heard, c.heard);
        // At most one, because the alert row expects none. The comparison of heard above tells
        // none from one.
        EXPECT_LE(calls, 1);
        EXPECT_FLOAT_EQ(AudioManager::Instance()->soundVolume, 1);
        EXPECT_FLOAT_EQ(AudioManager::Instance()->musicVolume, 1);
        // True for just the fourth row, where the rewarded request is refused and an interstitial
        // is there to replace it.
        EXPECT_EQ(h.log().Contains("激励视频播放出插屏的次数"), c.interstitialFills && !c.rewardedFills);
    }
    AdStandInScript::Reset();
}

}  // namespace
