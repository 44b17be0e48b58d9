#include <gtest/gtest.h>

#include <cmath>

#include "game/kit/Destroy.h"
#include "game/kit/ModelDrag.h"
#include "game/kit/scale.h"
#include "tests/game/kit/KitRoomTest.h"
#include "tests/game/kit/SeenRange.h"

// The garden's pinwheel turns by 3 degrees every frame, whatever the frame time.
TEST_F(KitRoomTest, PinwheelTurnsThreeDegreesAFrame) {
    ASSERT_TRUE(Enter(SceneNameType::Garden));
    eng::Transform* wheel = Prop("Pinwheel/Wheel");
    const float before = Z(wheel);
    h.Step(10);
    EXPECT_NEAR(std::remainder(Z(wheel) - before, 360.0f), 30, 0.01f);
    EXPECT_NEAR(Z(Prop("Pinwheel/Stick")), 0, 0.01f) << "the stick stays upright";
}

// The party room's balloons keep still for their first 2 s, then breathe between 0.85 and 1.
TEST_F(KitRoomTest, BalloonsBreatheAfterTwoSeconds) {
    ASSERT_TRUE(Enter(SceneNameType::GameRoom));
    scale* balloons = Get<scale>("PartyBalloons");
    balloons->time = 0;
    balloons->Value = 1;
    balloons->transform()->set_localScale({1, 1, 1});
    h.Advance(1.9f);
    EXPECT_FLOAT_EQ(balloons->transform()->localScale().x, 1) << "still before scaletiem";

    SeenRange seen;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        h.Step();
        const eng::Vector3 s = balloons->transform()->localScale();
        ASSERT_FLOAT_EQ(s.x, s.y);
        ASSERT_FLOAT_EQ(s.x, s.z);
        seen.Add(s.x);
    }
    EXPECT_GT(seen.least, 0.85f - 0.02f);
    EXPECT_LT(seen.least, 0.87f) << "shrinks to the low end";
    EXPECT_LT(seen.most, 1 + 0.02f);
    EXPECT_GT(seen.most, 0.98f) << "and grows back";
}

// The party room's welcome banner is there while its time lasts and then gone for good.
TEST_F(KitRoomTest, WelcomeBannerLeavesWhenItsTimeIsUp) {
    ASSERT_TRUE(Enter(SceneNameType::GameRoom));
    Destroy* banner = Get<Destroy>("WelcomeBanner");
    ASSERT_GT(banner->tiem, 0.5f) << "still showing when the room has just opened";
    h.Advance(banner->tiem - 0.2f);
    ASSERT_NE(room->Find("WelcomeBanner"), nullptr);
    h.Advance(0.4f);
    EXPECT_EQ(room->Find("WelcomeBanner"), nullptr);
}

// The party room's paper plane follows the finger anywhere and stays where it is let go; the
// camera holds still meanwhile, so the plane stays under the finger.
TEST_F(KitRoomTest, PaperPlaneFollowsTheFingerAndStaysWhereItIsLetGo) {
    ASSERT_TRUE(Enter(SceneNameType::GameRoom));
    ModelDrag* plane = Get<ModelDrag>("PaperPlane");
    EXPECT_EQ(plane->gameObject()->GetComponent<eng::BoxCollider>(), nullptr) << "a flat toy keeps its flat collider";
    const eng::Vector3 start = plane->transform()->position();
    Look(start.x);
    eng::Transform* cam = SceneProperty::Instance()->MainCam()->transform();
    const float camX = cam->position().x;

    h.PressWorld(0, start);
    h.Step(2);
    EXPECT_TRUE(plane->isClick);
    const eng::Vector3 to = start + eng::Vector3(-3, -1.5f, 0);
    for (int i = 1; i <= 10; ++i) {
        h.MoveWorld(0, start + (to - start) * (static_cast<float>(i) / 10));
        h.Step();
    }
    EXPECT_NEAR(plane->transform()->position().x, to.x, 0.01f);
    EXPECT_NEAR(plane->transform()->position().y, to.y, 0.01f);
    EXPECT_FLOAT_EQ(plane->transform()->position().z, start.z);
    EXPECT_FLOAT_EQ(cam->position().x, camX) << "the camera does not pan under a held toy";
    h.Release(0);
    h.Step(2);
    EXPECT_FALSE(plane->isClick);
    h.Advance(1);
    EXPECT_NEAR(plane->transform()->position().x, to.x, 0.01f) << "it stays where it was let go";
    EXPECT_NEAR(plane->transform()->position().y, to.y, 0.01f);
}
