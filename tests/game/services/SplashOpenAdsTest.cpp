/*
 * Follows splash and app-open ads through their callbacks, without a real ad. AdmobExtension
 * reports the ad events, and AdMobSplashOpenAds answers them by finishing the start-up and
 * changing both audio volumes. The second test calls the extension's event methods itself, in the
 * plug-in's place.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "game/framework/AudioManager.h"
#include "game/services/AdMobSplashOpenAds.h"
#include "game/services/AdmobExtClientDefault.h"
#include "game/services/AdmobExtension.h"

namespace {

using TazuAdExt::AdmobExtClientDefault;
using TazuAdExt::AdmobExtension;

TEST(AdmobExtensionTest, ASplashBeforeInitCompletesAtOnceAndTheDefaultClientDoesToo) {
    AdmobExtension ext(std::make_unique<AdmobExtClientDefault>());
    int completes = 0;
    ext.SplashCompleteCallback.Add([&] { ++completes; });
    // Even without Init, the complete callback must fire once before ShowSplash returns, or a
    // start-up waiting for it would never go on.
    ext.ShowSplash(6);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(ext.IsInBackground()) << "not inited";
    EXPECT_FALSE(ext.IsFromBackground());
    ext.Init();
    EXPECT_TRUE(ext.IsInBackground()) << "the default client counts the app as in the background";
    EXPECT_TRUE(ext.IsFromBackground());
}

// The start-up sequence on the desktop, where the default client completes the splash at once;
// an app-open ad, as the plug-in reports it, silences the game until it closes.
TEST(AdMobSplashOpenAdsTest, TheSplashFinishesAndAnAppOpenAdMutesTheGameWhileItShows) {
    eng::testing::Harness h;
    bool finished = false;
    AdMobSplashOpenAds::Instance()->InitAndSplashAds([&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_TRUE(h.log().Contains("Splash Complete"));
    AdmobExtension& ext = AdmobExtension::Instance();
    ext.OnOpenAdShowed();
    EXPECT_FLOAT_EQ(AudioManager::Instance()->soundVolume, 0);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->musicVolume, 0);
    ext.OnOpenAdComplete();
    EXPECT_FLOAT_EQ(AudioManager::Instance()->soundVolume, 1);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->musicVolume, 1);
    // The splash has already completed here, so only the log line is checked, with the reason at
    // its end.
    ext.OnSplashFailed("timeout");
    EXPECT_TRUE(h.log().Contains("Splash failed timeout"));
}

}  // namespace
