/*
 * Plays the interstitial through loading, showing, closing, failing and cooling down, with the
 * network's answers scripted per test. StartAds fixes the answers and waits until the single slot
 * is loaded or given up, then each test calls ShowAds with a shared counting callback. The count
 * tells whether the caller was held until the ad ended or let go at once. The ad view's presence,
 * the summed volumes and the slot count show the rest of the state. A last test checks how the
 * script itself is parsed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/framework/AudioManager.h"
#include "game/services/AdMobInterstitialAds.h"
#include "game/framework/AdStandInScript.h"
#include "game/services/InterstitialAdView.h"
#include "tests/game/support/SdkSteps.h"

namespace {

// The close button's centre in screen pixels (bottom-left origin) on the harness's 1920x1080.
const eng::Vector2 kCloseButton{1920 - 40 - 60, 1080 - 40 - 60};

// The shipped main scene at the home screen, the stand-in network scripted by each test, and
// the interstitial set up as the start screen does it.
class InterstitialTest : public sdk_steps::StandInAdsTest {
protected:
    // Both answers are set before the request goes out. Loading is settled once an ad is ready or
    // the slot list is empty, which is how a failed load shows. The wait's result is not checked
    // here, so each test asserts the state it needs.
    AdMobInterstitialAds* StartAds(bool fills, bool opens = true) {
        AdStandInScript::Current().interstitialFills = fills;
        AdStandInScript::Current().interstitialOpens = opens;
        AdMobInterstitialAds* ads = AdMobInterstitialAds::Instance();
        ads->InitInterstitialAds(1, false);
        StepUntil([&] { return ads->HaveLoadedAds() || ads->slotCount() == 0; });
        // The cool-down starts at the object's first frame and ends after it.
        h.Step();
        return ads;
    }

    bool StepUntil(const std::function<bool()>& done) { return StepUntilReported(h, done); }

    static bool AdOnScreen() { return eng::GameObject::Find(InterstitialAdView::kObjectName) != nullptr; }
    // The sum covers both volumes in one check: 0 when both are muted, 2 when both are at 1.
    static float Volume() { return AudioManager::Instance()->soundVolume + AudioManager::Instance()->musicVolume; }

    // Runs on through a whole test, so expected values are totals over all the ShowAds calls so
    // far.
    int calls = 0;
    CallBack<> count = [this] { ++calls; };
};

TEST_F(InterstitialTest, ALoadedAdShowsMutedAndItsCloseButtonEndsItWithTheCoolDown) {
    AdMobInterstitialAds* ads = StartAds(true);
    ASSERT_TRUE(ads->HaveLoadedAds());

    ads->ShowAds(count);
    // The view opens some frames after ShowAds, and the close button can be tapped only once it is
    // there.
    ASSERT_TRUE(StepUntil([] { return AdOnScreen(); }));
    EXPECT_EQ(calls, 0) << "the caller waits for the ad to end";
    EXPECT_FLOAT_EQ(Volume(), 0);
    EXPECT_TRUE(h.log().Contains(eng::LogType::Log, "插屏显示"));

    h.Tap(kCloseButton);
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(Volume(), 2);
    EXPECT_TRUE(h.log().Contains(eng::LogType::Log, "---插屏关闭"));
    // The replacement must be loaded before the cool-down is checked. Otherwise the immediate
    // callback below could just mean that there was no ad to show.
    ASSERT_TRUE(StepUntil([&] { return ads->HaveLoadedAds(); })) << "a closed ad is replaced";

    // Frames spent loading the replacement count towards the cool-down as well, and the second
    // held back leaves room for them. The 2 seconds advanced later then carry the clock past its
    // end.
    h.Advance(static_cast<float>(AdMobInterstitialAds::kCoolDownSeconds) - 1);
    ads->ShowAds(count);
    EXPECT_EQ(calls, 2) << "within the cool-down the caller goes on at once";
    // Gives an ad opened by mistake a frame to appear before the screen is checked.
    h.Step();
    EXPECT_FALSE(AdOnScreen());

    h.Advance(2);
    ads->ShowAds(count);
    EXPECT_TRUE(StepUntil([] { return AdOnScreen(); })) << "after the cool-down the next ad shows";
    EXPECT_EQ(calls, 2);
}

TEST_F(InterstitialTest, AnAdThatFailsToShowEndsNextFrameWithTheVolumesBackAndNothingLoaded) {
    AdMobInterstitialAds* ads = StartAds(true, false);
    // A value other than 1 tells setting from restoring: with the music at 1, putting the old
    // volumes back would sum to 1.4 instead of 2.
    AudioManager::Instance()->ChangeSoundVolume(0.4f);
    ads->ShowAds(count);
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    EXPECT_FALSE(AdOnScreen());
    EXPECT_FLOAT_EQ(Volume(), 2) << "an ad's end sets both volumes to 1";
    EXPECT_TRUE(h.log().Contains(eng::LogType::Log, "---插屏没显示出来 with error : "));
    EXPECT_EQ(ads->slotCount(), 0u) << "no new request after a failure to show";
    // A failure to show starts the cool-down just as a closed ad does.
    EXPECT_GT(ads->coolDownEnd(), h.world().time().unscaledTime);
}

TEST_F(InterstitialTest, WithoutAnAdTheCallerGoesOnAtOnceAndTheNextShowAsksAgain) {
    AdMobInterstitialAds* ads = StartAds(false);
    EXPECT_EQ(ads->slotCount(), 0u) << "a failed load gives its slot up";
    EXPECT_TRUE(h.log().Contains(eng::LogType::Log, "---插屏加载失败 with error : "));

    // Switched on after the first load has failed, so the request made by the next ShowAds can
    // succeed.
    AdStandInScript::Current().interstitialFills = true;
    ads->ShowAds(count);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ads->slotCount(), 1u) << "an empty list is refilled";
    // No frame has passed since the request, so its ad can't have arrived yet. The slot already
    // counts while loading, which keeps this call from adding another.
    ads->ShowAds(count);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ads->slotCount(), 1u) << "an ad still loading is not asked for again";
    EXPECT_TRUE(StepUntil([&] { return ads->HaveLoadedAds(); }));
    EXPECT_FLOAT_EQ(Volume(), 2);
}

TEST(AdStandInScriptTest, ReadsItsAnswersAndNamesTheFileWhenTheyAreBad) {
    // The harness is needed for its log, where the parser's errors are read.
    eng::testing::Harness h;
    const AdStandInScript good = AdStandInScript::Parse(R"({"interstitialFills": true, "bannerFills": true})", "x.json");
    EXPECT_TRUE(good.interstitialFills);
    EXPECT_TRUE(good.interstitialOpens);
    EXPECT_TRUE(good.bannerFills);
    // A number is not taken for a boolean: 1 leaves the answer false, and the error names both the
    // key and the file.
    const AdStandInScript wrongType = AdStandInScript::Parse(R"({"interstitialFills": 1})", "x.json");
    EXPECT_FALSE(wrongType.interstitialFills);
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "\"interstitialFills\" in x.json"));
    EXPECT_FALSE(AdStandInScript::Parse("{", "y.json").interstitialFills);
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "y.json is not a JSON object"));
}

}  // namespace
