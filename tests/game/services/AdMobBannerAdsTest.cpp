/*
 * Loads, shows, hides and turns the banner against a scripted ad network, and checks the height it
 * reports for fitting the screen. The fixture listens to the height callback from the start, so
 * the reports list is the full history that tests compare against. A test first picks whether the
 * network fills the request, waits for the answer, then drives ShowBanner or a scene change and
 * reads the flag, the strip object and the home camera together. Stepping the harness is what lets
 * loads and scene changes finish.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/framework/AdStandInScript.h"
#include "game/framework/SelectRoomMag.h"
#include "game/interaction/AdMobBannerAds.h"
#include "game/interaction/BannerAdView.h"
#include "game/interaction/DontDestory.h"
#include "tests/game/support/SdkSteps.h"

namespace {

// The shipped main scene at the home screen, with the banner loaded as the start screen does it;
// every height the banner reports to the screen fitting is recorded.
class BannerTest : public sdk_steps::StandInAdsTest {
protected:
    void SetUp() override {
        StandInAdsTest::SetUp();
        // Subscribed before any load, so the 0 reported by a new banner is caught too.
        SelectRoomMag::Instance()->BannerHeightInPixel.Add([this](float px) { reports.push_back(px); });
        houseCam = h.Find("MyGlobal/SelectRoom/HouseView/HouseCam")->GetComponent<eng::Camera>();
    }
    // The answer has to be scripted before LoadBanner asks for it. The wait ends on either
    // outcome, the loaded flag or the logged failure. It uses EXPECT because a fatal ASSERT cannot
    // be used in a function that returns a value.
    AdMobBannerAds* Load(bool fills) {
        AdStandInScript::Current().bannerFills = fills;
        AdMobBannerAds* banner = AdMobBannerAds::Instance();
        banner->LoadBanner();
        EXPECT_TRUE(StepUntilReported(h, [&] {
            return banner->loaded || h.log().Contains(eng::LogType::Error, "Banner view failed");
        }));
        return banner;
    }
    void Go(SceneNameType scene, bool in = true) {
        DontDestory::Instance()->LoadSceneFakeAsync(scene, in);
        h.Advance(4);
    }
    // The home screen's camera, found while the home screen is shown.
    float HouseViewHeight() const { return houseCam->rect.height; }
    // False both when no view object is found and when one exists but is inactive.
    static bool StripShown() {
        eng::GameObject* view = eng::GameObject::Find(BannerAdView::kObjectName);
        return view && view->activeInHierarchy();
    }

    std::vector<float> reports;
    eng::Camera* houseCam = nullptr;
};

TEST_F(BannerTest, ShowsOnArrivalsOnceLoadedAndLeavesTheHomeStartViewWhole) {
    AdMobBannerAds* banner = AdMobBannerAds::Instance();
    AdStandInScript::Current().bannerFills = true;
    banner->ShowBanner();
    EXPECT_TRUE(reports.empty()) << "nothing is loaded yet, so nothing shows or reports";
    EXPECT_FALSE(banner->HasBanner()) << "only the start screen's load creates the banner";

    Load(true);
    // Comparing the whole list also proves that the ShowBanner call made before the load reported
    // nothing.
    EXPECT_EQ(reports, std::vector<float>{0}) << "a new banner is hidden until it is asked to show";
    EXPECT_FALSE(StripShown());
    banner->ShowBanner();  // as the home screen's carousel does when it starts
    ASSERT_TRUE(banner->isShow);
    EXPECT_TRUE(StripShown());
    // Read while the banner shows, since the height is 0 when hidden. With 150 pixels taken, the
    // home camera keeps (1080 - 150) / 1080, about 0.861 of the screen.
    const float px = banner->HeightInPixels();
    EXPECT_FLOAT_EQ(px, 150) << "50 points on a 1080-pixel-high landscape screen";
    EXPECT_EQ(reports.back(), px);
    EXPECT_NEAR(HouseViewHeight(), (1080 - px) / 1080, 1e-4f);

    Go(SceneNameType::Main_Start, false);
    EXPECT_FALSE(banner->isShow);
    EXPECT_FALSE(StripShown());
    EXPECT_EQ(reports.back(), 0);
    EXPECT_FLOAT_EQ(HouseViewHeight(), 1);
    EXPECT_FLOAT_EQ(banner->HeightInPixels(), 0);

    Go(SceneNameType::Keting);
    EXPECT_TRUE(banner->isShow) << "every arrival outside the start view shows it";
    EXPECT_EQ(reports.back(), px);
}

TEST_F(BannerTest, AFailedLoadIsLoggedAndTheBannerNeverShows) {
    AdMobBannerAds* banner = Load(false);
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "Banner view failed to load an ad with error : "));
    // The network would fill a request from here on, so a banner that stays hidden can't be blamed
    // on a refused ad.
    AdStandInScript::Current().bannerFills = true;
    banner->LoadBanner();
    Go(SceneNameType::Keting);
    EXPECT_FALSE(banner->isShow) << "a failed banner is not asked for again";
    EXPECT_FALSE(StripShown());
}

TEST_F(BannerTest, ATurnWhileShownReportsTheHeightEveryFrameForOneAndAHalfSeconds) {
    AdMobBannerAds* banner = Load(true);
    banner->LoadBanner();
    banner->ShowBanner();
    ASSERT_TRUE(banner->isShow);
    EXPECT_EQ(eng::FindObjectsOfType<BannerAdView>().size(), 1u) << "a second load makes no second banner";
    // Dropping the reports from loading and showing leaves just those caused by the turn.
    reports.clear();

    eng::Device::SetOrientation(eng::ScreenOrientation::LandscapeRight);
    h.Advance(3);
    // At 60 frames a second this is 90 reports, and the tolerance of 2 absorbs the frames at
    // either end. The 3 seconds advanced are twice the expected time, so a routine that failed to
    // stop, or two running at once, would give about 180.
    const double perFrame = 1.5 / h.world().time().deltaTime;
    EXPECT_NEAR(static_cast<double>(reports.size()), perFrame, 2.0)
        << "one report a frame until 1.5 s have passed, from one routine";
    // Equal counts tie each report to one log line.
    EXPECT_EQ(h.log().Count("手机翻转，更新Banner广告适配"), static_cast<int>(reports.size()));
    EXPECT_EQ(banner->curDeviceOrientation, eng::ScreenOrientation::LandscapeRight);
    for (float px : reports) EXPECT_FLOAT_EQ(px, 150);
}

}  // namespace
