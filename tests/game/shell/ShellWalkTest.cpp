/*
 * Walks once through the game from the brand video over the start screen and home to a room and
 * back, using taps alone to move on. The steps build on each other: each tap needs the screen that
 * the one before it opened, so the waits between them must outlast the loading and the carousel's
 * spin. Along the way the test checks the active room, the save data, the back stack and the
 * camera.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/DontDestory.h"

namespace {

// The game's own scenes, played from the brand video to a room and back, as a child would.
class ShellWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        h.LoadScene("Start");
    }

    // Uses find and not operator[], so asking about an unknown scene adds no entry to the map.
    bool SceneOn(SceneNameType scene) {
        auto& objs = MyGlobal::Instance()->allSceneObj;
        auto it = objs.find(scene);
        return it != objs.end() && it->second && it->second->activeSelf();
    }

    eng::testing::Harness h;
};

// Screen points (origin bottom left) of the 1920 x 1080 layout in the scene data.
const eng::Vector2 kScreenCentre{960, 540};
const eng::Vector2 kCentredCard{960, 510};
const eng::Vector2 kBackButton{100, 980};
// A point in the world, tapped with TapWorld; the points above are screen pixels and go to Tap.
const eng::Vector3 kStartButton{0, -2.8f, 0};

}  // namespace

TEST_F(ShellWalkTest, StartScreenToRoomAndBack) {
    h.Step(3);
    ASSERT_NE(h.Find("ZentaroAnim"), nullptr) << "the brand video plays first";
    h.Tap(kScreenCentre);  // skips the video
    EXPECT_EQ(h.Find("ZentaroAnim"), nullptr);
    ASSERT_NE(h.Find("Main Camera/StartUI/StartBtn"), nullptr) << "the start screen shows after the video";

    h.TapWorld(kStartButton);
    // Expects exactly 1, so the save data must start without earlier openings and the tap must
    // count once.
    EXPECT_EQ(SaveReadInfo::Instance()->DataInfo().OpenGameTimes, 1);
    h.Advance(4);
    ASSERT_TRUE(h.world().IsSceneLoaded("Main"));
    EXPECT_FALSE(h.world().IsSceneLoaded("Loading")) << "Main unloads the loading scene after its first arrival";
    EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::SelectRoom);
    EXPECT_TRUE(SceneOn(SceneNameType::SelectRoom));

    h.Advance(1.5f);  // the carousel's intro spin
    h.Tap(kCentredCard);
    h.Advance(4);
    EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::BedRoom);
    EXPECT_TRUE(SceneOn(SceneNameType::BedRoom));
    EXPECT_FALSE(SceneOn(SceneNameType::SelectRoom));
    EXPECT_FALSE(SceneOn(SceneNameType::Loading)) << "the loading screen has closed";
    eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(cam->transform()->position().x, 0.0f, 1e-3f) << "first arrival: left bound plus half the screen";

    // Moved away from the arrival position 0, so that the saved 3 can only come from this spot.
    cam->transform()->set_position({3, 0, -10});
    h.Tap(kBackButton);
    h.Advance(4);
    EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::SelectRoom);
    EXPECT_TRUE(DontDestory::Instance()->sceneNameLayer.empty());
    // Saved under the room that was left, while the home screen gets its own position back below.
    EXPECT_FLOAT_EQ(DontDestory::Instance()->sceneCamPos[SceneNameType::BedRoom], 3.0f);
    EXPECT_NEAR(cam->transform()->position().x, 0.0f, 1e-3f) << "home keeps the camera where it was";
}
