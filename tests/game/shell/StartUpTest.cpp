/*
 * Plays the start-up path from the opening video through the start button and the loading scene to
 * Main, checking what each stage waits for. The fixture loads the Start scene and steps twice, so
 * every test begins while the video is still showing. Tests that need the start button first tap
 * the screen to skip the video. Those about loading then press the button and count frames,
 * because the loading counter moves by frames and not by seconds.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/framework/AudioManager.h"
#include "game/framework/SaveReadInfo.h"
#include "game/shell/AsyncLoading.h"
#include "game/shell/ZentaroAnim.h"

namespace {

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered before the load, so that the scene's game components can be created from it.
        RegisterGameComponents();
        h.LoadScene("Start");
        h.Step(2);
    }
    // Returns null when the path isn't found, so callers skip the video first and then assert on
    // the result.
    eng::SpriteRenderer* StartImage() {
        eng::GameObject* img = h.Find("Main Camera/StartUI/StartBtn/StartImg");
        return img ? img->GetComponent<eng::SpriteRenderer>() : nullptr;
    }
    eng::testing::Harness h;
};

const eng::Vector2 kScreenCentre{960, 540};
const eng::Vector3 kStartButton{0, -2.8f, 0};

}  // namespace

TEST_F(StartUpTest, TapDuringPreparationSkipsTheVideoAtOnce) {
    ZentaroAnim* video = ZentaroAnim::Instance();
    ASSERT_NE(video, nullptr);
    ASSERT_FALSE(video->videoPlayer->isPlaying()) << "still being prepared";
    int finished = 0;
    // The counter shows that a skip reports the end exactly once, although both a press and a
    // release are sent.
    video->onAnimFin.Add([&] { ++finished; });
    h.Press(0, kScreenCentre);
    h.Step();
    h.Release(0);
    h.Step();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(h.Find("Main Camera/StartUI")) << "the start screen shows in the same frame";
    h.Advance(0.6f);  // the music fades in
    EXPECT_EQ(AudioManager::Instance()->GetNowMusicClipName(), "SelectRoom_Bg");
}

// Bounds the length from both sides: the start screen is still absent after 1.5 seconds and
// present after 2.5.
TEST_F(StartUpTest, VideoEndsByItselfAfterItsLength) {
    h.Advance(1.5f);
    EXPECT_FALSE(h.Find("Main Camera/StartUI"));
    h.Advance(1);
    EXPECT_TRUE(h.Find("Main Camera/StartUI"));
}

TEST_F(StartUpTest, StartButtonCountsTheLaunchAndLoadsTheLoadingScene) {
    h.Tap(kScreenCentre);
    eng::SpriteRenderer* img = StartImage();
    ASSERT_NE(img, nullptr);
    h.PressWorld(0, kStartButton);
    h.Step();
    EXPECT_FLOAT_EQ(img->color.r, 0.78f) << "grey while pressed";
    h.Release(0);
    // A single step after the release must count the launch, write the log line and swap the
    // scenes.
    h.Step();
    EXPECT_EQ(SaveReadInfo::Instance()->DataInfo().OpenGameTimes, 1);
    EXPECT_TRUE(h.log().Contains(eng::LogType::Log, "开始按钮"));
    EXPECT_TRUE(h.world().IsSceneLoaded("Loading"));
    EXPECT_FALSE(h.world().IsSceneLoaded("Start"));
}

TEST_F(StartUpTest, MainWaitsForTheLoadingCounter) {
    h.Tap(kScreenCentre);
    h.TapWorld(kStartButton);
    ASSERT_TRUE(h.world().IsSceneLoaded("Loading"));
    const int first = eng::Time::frameCount();
    int activated = -1;
    // The limit of 200 frames ends the loop if Main doesn't arrive; activated then stays -1 and
    // the assertion below fails.
    for (int i = 0; i < 200 && activated < 0; ++i) {
        h.Step();
        if (h.world().IsSceneLoaded("Main")) activated = eng::Time::frameCount();
    }
    ASSERT_GT(activated, 0);
    EXPECT_GE(activated - first, 101) << "one frame, then a counter that climbs one a frame to 100";
}

TEST_F(StartUpTest, CounterFollowsASlowLoadAndMainWaitsForNinetyPercent) {
    h.Tap(kScreenCentre);
    h.TapWorld(kStartButton);
    auto* loading = eng::FindObjectOfType<AsyncLoading>();
    ASSERT_NE(loading, nullptr);
    while (!loading->operation()) h.Step();
    // Held at half way, the counter climbs one a frame to 50 and waits there.
    for (int i = 0; i < 200; ++i) {
        // Written again before every step, so progress made by the real load can't show through.
        // 200 frames is far more than the 50 needed, which proves the counter is resting and not
        // just passing 50.
        loading->operation()->progress = 0.5f;
        h.Step();
    }
    EXPECT_EQ(loading->counter(), 50);
    EXPECT_FALSE(h.world().IsSceneLoaded("Main"));
    int frames = 0;
    // Progress is no longer held down here, so the load can finish, but the remaining 100 - 50
    // steps of the counter still take a frame each.
    while (!h.world().IsSceneLoaded("Main") && frames < 200) {
        h.Step();
        ++frames;
    }
    EXPECT_TRUE(h.world().IsSceneLoaded("Main"));
    EXPECT_GE(frames, 50) << "from 50 the counter still climbs one a frame to 100";
}

// The record is read while the start screen comes up, so a first run stores its new record then
// and a damaged record is reported before the child plays, not at the first save.
TEST_F(StartUpTest, StartUpReadsTheSaveRecord) {
    EXPECT_TRUE(eng::Preferences::HasKey("data")) << "a first run stores its new record at start-up";
}
