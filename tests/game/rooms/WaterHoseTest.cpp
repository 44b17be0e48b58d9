#include <gtest/gtest.h>

#include "game/framework/FindHelper.h"
#include "game/interaction/MoveCam.h"
#include "game/rooms/RopeBridge.h"
#include "game/rooms/ShuiguanM.h"
#include "tests/game/support/RoomPlay.h"

// The garden's water hose, pulled about by a finger.
namespace {

class WaterHoseTest : public RoomPlay {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Garden));
        ShutDoors();
        rope = FindHelper::FindChild<RopeBridge>(room, "WaterHose");
        ASSERT_NE(rope, nullptr);
        nozzle = rope->GetComponentInChildren<ShuiguanM>();
        ASSERT_NE(nozzle, nullptr);
        eng::Transform* cam = eng::Camera::main()->transform();
        cam->set_position({rope->transform()->position().x, cam->position().y, cam->position().z});
        h.Step(1);
        tap = rope->StartPoint->position();
    }

    eng::Vector3 NozzleLocal() const { return nozzle->transform()->localPosition(); }

    RopeBridge* rope = nullptr;
    ShuiguanM* nozzle = nullptr;
    eng::Vector3 tap{0, 0, 0};
};

// The rope hangs from the tap with its points close to their rest length apart.
TEST_F(WaterHoseTest, TheHoseHangsFromTheTap) {
    h.Advance(2);
    ASSERT_EQ(rope->ropeSegments.size(), 15u);
    const eng::Vector3 start = rope->StartPoint->localPosition();
    EXPECT_NEAR(rope->ropeSegments.front().posNow.x, start.x, 1e-4f);
    EXPECT_NEAR(rope->ropeSegments.front().posNow.y, start.y, 1e-4f);
    for (size_t i = 1; i < rope->ropeSegments.size(); ++i) {
        const float gap = glm::length(rope->ropeSegments[i].posNow - rope->ropeSegments[i - 1].posNow);
        EXPECT_NEAR(gap, rope->ropeSegLen, 0.05f) << "between points " << i - 1 << " and " << i;
    }
    EXPECT_LT(rope->ropeSegments[7].posNow.y, start.y - 0.5f) << "the middle sags below the tap";
}

// Pulled: the line and the spray show, the hose comes nearer and the camera holds still. Within
// reach the nozzle is under the finger; far away it stays 3.1 from the tap in the finger's
// direction; let go, everything is as before at once.
TEST_F(WaterHoseTest, TheNozzleFollowsTheFingerWithinReachAndSpringsBackWhenLetGo) {
    const eng::Vector3 rest = NozzleLocal();
    const float hoseZ = rope->transform()->position().z;
    h.PressWorld(0, nozzle->transform()->position());
    h.Step(2);
    EXPECT_TRUE(rope->lineRenderer->enabled());
    EXPECT_TRUE(nozzle->transform()->GetChild(0)->gameObject()->activeSelf()) << "the spray";
    EXPECT_NEAR(rope->transform()->position().z, hoseZ - 6, 1e-4f);
    EXPECT_FALSE(MoveCam::Instance()->canUse);

    const eng::Vector3 near = tap + eng::Vector3(1.5f, 1, 0);
    h.MoveWorld(0, near);
    h.Step(2);
    EXPECT_NEAR(nozzle->transform()->position().x, near.x, 0.05f);
    EXPECT_NEAR(nozzle->transform()->position().y, near.y, 0.05f);

    h.MoveWorld(0, tap + eng::Vector3(8, 0, 0));
    h.Step(2);
    EXPECT_NEAR(NozzleLocal().x, 3.1f, 1e-3f);
    EXPECT_NEAR(NozzleLocal().y, 0, 1e-3f);
    h.MoveWorld(0, tap + eng::Vector3(0, 6, 0));
    h.Step(2);
    EXPECT_NEAR(NozzleLocal().x, 0, 1e-3f);
    EXPECT_NEAR(NozzleLocal().y, 3.1f, 1e-3f);

    h.MoveWorld(0, near);
    h.Step(2);
    EXPECT_NEAR(nozzle->transform()->position().x, near.x, 0.05f) << "back within reach it follows again";

    h.Release(0);
    h.Step(1);
    EXPECT_NEAR(NozzleLocal().x, rest.x, 1e-4f);
    EXPECT_NEAR(NozzleLocal().y, rest.y, 1e-4f);
    EXPECT_NEAR(rope->transform()->position().z, hoseZ, 1e-4f);
    EXPECT_FALSE(rope->lineRenderer->enabled());
    EXPECT_FALSE(nozzle->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(MoveCam::Instance()->canUse);
    EXPECT_FALSE(nozzle->sourceItem) << "the running water stops";
}

}  // namespace
