#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/Toys.h"
#include "game/rooms/Bianjie.h"
#include "game/rooms/DanzhuManager.h"
#include "tests/game/support/RoomPlay.h"

// The shipped pinball machine of the party room, played by touch and by its own physics.
namespace {

constexpr const char* kPlayEvent = "弹球机玩的次数";

class PinballTest : public RoomPlay {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::GameRoom));
        ShutDoors();
        machine = FindHelper::FindChild(room, "Pinball")->gameObject()->GetComponent<DanzhuManager>();
        ASSERT_NE(machine, nullptr);
        eng::Transform* cam = eng::Camera::main()->transform();
        cam->set_position({machine->transform()->position().x, cam->position().y, cam->position().z});
        h.Step(1);
        ball = machine->qiu.get();
        ASSERT_NE(ball, nullptr);
    }

    Bianjie* Wall(const char* path) {
        eng::Transform* t = FindHelper::FindChild(machine->transform(), path);
        return t ? t->gameObject()->GetComponent<Bianjie>() : nullptr;
    }
    eng::Vector3 Button(const char* path) { return FindHelper::FindChild(machine->transform(), path)->position(); }
    // Smoke puffs shown at a point of the room.
    int SmokesAt(const eng::Vector3& at) const {
        int n = 0;
        for (int i = 0; i < room->childCount(); ++i) {
            const eng::Transform* t = room->GetChild(i);
            if (t->gameObject()->activeSelf() && t->gameObject()->name().find("Smoke") != std::string::npos &&
                std::abs(t->position().x - at.x) < 0.01f && std::abs(t->position().y - at.y) < 0.01f)
                ++n;
        }
        return n;
    }
    void AdvanceTo(float time) {
        while (eng::Time::time() < time) h.Step(1);
    }
    float BallScale() const { return ball->transform()->localScale().x; }
    eng::Vector2 Pivot(const char* flipper) {
        const eng::Vector3 p = FindHelper::FindChild(machine->transform(), flipper)->position();
        return {p.x, p.y};
    }

    DanzhuManager* machine = nullptr;
    eng::Rigidbody2D* ball = nullptr;
};

void ExpectNear(const eng::Vector2& got, const eng::Vector2& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

// A flipper kicks only while its button is held, harder and steeper the farther out it meets the
// ball; past the face's reach it kicks as at 0.48.
TEST_F(PinballTest, FlipperFacesKickByWhereTheyMeetTheBallWhileTheirButtonIsHeld) {
    Bianjie* leftFace = Wall("FlipperL/Face");
    Bianjie* rightFace = Wall("FlipperR/Face");
    ASSERT_TRUE(leftFace && rightFace);
    eng::Vector2 v;
    EXPECT_FALSE(leftFace->CollisionThrow(Pivot("FlipperL") + eng::Vector2(0.25f, 0), v))
        << "a lowered flipper leaves the ball to the physics";

    const float root = 1 / std::sqrt(2.0f);
    const struct {
        float r;
        float speed;
        eng::Vector2 direction;
    } contacts[] = {
        {0.25f, 4, {root, root}},
        {0.5f, 8, {0, 1}},
        {0.6f, 7.68f, eng::Vector2(0.04f, 0.96f) / std::sqrt(0.04f * 0.04f + 0.96f * 0.96f)},
    };
    for (const char* side : {"left", "right"}) {
        const bool isLeft = side[0] == 'l';
        Bianjie* face = isLeft ? leftFace : rightFace;
        h.PressWorld(0, Button(side));
        h.Step(2);
        ASSERT_TRUE(face->enabled()) << side;
        for (const auto& c : contacts) {
            // Straight below the pivot: only the distance counts, not the side the ball is on.
            ASSERT_TRUE(face->CollisionThrow(Pivot(isLeft ? "FlipperL" : "FlipperR") - eng::Vector2(0, c.r), v));
            const eng::Vector2 want = c.direction * c.speed;
            ExpectNear(v, {isLeft ? want.x : -want.x, want.y}, side);
            EXPECT_NEAR(face->speed, c.speed, 1e-4f) << side;
        }
        h.Release(0);
        h.Advance(0.1f);
        EXPECT_TRUE(face->enabled()) << "the face still kicks as the flipper swings back";
        h.Advance(0.2f);
        EXPECT_FALSE(face->enabled()) << side;
        EXPECT_NEAR(face->transform()->parent()->localEulerAngles().z, 0, 1e-3f);
    }
}

TEST_F(PinballTest, WallsThrowTheBallByTheirKind) {
    const float root = 1 / std::sqrt(2.0f);
    eng::Vector2 v;
    struct Case {
        const char* wall;
        eng::Vector2 direction;  // times the wall's speed
    };
    // Edges throw along their normal, downwards; upright edges throw into the table.
    for (const Case& c : {Case{"CornerLeft", {root, -root}}, Case{"CornerRight", {-root, -root}},
                          Case{"TopWall", {0, -1}}, Case{"LeftWall", {1, 0}}, Case{"RightWall", {-1, 0}},
                          Case{"Launch", {0, 1}}}) {
        Bianjie* wall = Wall(c.wall);
        ASSERT_NE(wall, nullptr) << c.wall;
        ASSERT_TRUE(wall->CollisionThrow({0, 0}, v)) << c.wall;
        ExpectNear(v, c.direction * wall->speed, c.wall);
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    }
    Bianjie* bumper = Wall("BumperA");
    const eng::Vector3 centre = bumper->transform()->position();
    ASSERT_TRUE(bumper->CollisionThrow({centre.x + 3, centre.y + 4}, v));
    ExpectNear(v, eng::Vector2(0.6f, 0.8f) * bumper->speed, "a bumper pushes away from its centre");
    ASSERT_TRUE(bumper->CollisionThrow({centre.x, centre.y}, v));
    ExpectNear(v, {0, 0}, "a ball at the very centre");

    Bianjie* star = Wall("Star");
    ASSERT_TRUE(star->TriggerThrow(25, v));
    ExpectNear(v, eng::Vector2(0.25f, 0.75f) * star->speed, "a pass through the star throws up and right");
    EXPECT_FALSE(Wall("Drain")->TriggerThrow(25, v));
}

// The ball launched by the start button rises from the launch wall under the real physics.
TEST_F(PinballTest, StartLaunchesTheBallUpTheLaneAndSquashesTheButton) {
    eng::LogCapture log;
    const eng::Vector3 from = ball->transform()->position();
    EXPECT_FALSE(ball->simulated());
    Tap(Button("tanqiu/start"));
    EXPECT_TRUE(log.Contains(kPlayEvent));
    EXPECT_TRUE(ball->simulated());
    h.Advance(0.5f);
    EXPECT_LT(machine->start->transform()->localScale().y, 0.65f) << "squashed";
    EXPECT_GT(ball->transform()->position().y, from.y + 1) << "thrown up by the launch wall";
    h.Advance(0.6f);
    EXPECT_NEAR(machine->start->transform()->localScale().y, 1, 1e-3f);
}

// A ball that falls between the flippers drains: it shrinks away, comes back to its place and one
// prize drops out with a puff of smoke; a start press meanwhile is only counted.
TEST_F(PinballTest, ADrainedBallComesBackAndDropsAPrizeUntilNoneIsLeft) {
    eng::Transform* holder = FindHelper::FindChild(machine->transform(), "allanimal");
    const eng::Vector3 smokeAt = machine->transform()->position() + machine->offfy;
    const eng::Vector3 place = machine->qiu_trans;
    const int prizes = holder->childCount();
    ASSERT_GE(prizes, 2);
    for (int round = 0; round <= prizes; ++round) {
        // Into the gap between the flipper tips, where nothing but the drain is below.
        const eng::Vector2 gap = (Pivot("FlipperL") + Pivot("FlipperR")) * 0.5f;
        ball->transform()->set_position({gap.x, gap.y - 0.2f, place.z});
        ball->set_simulated(true);
        for (int i = 0; i < 120 && ball->simulated(); ++i) h.Step(1);
        ASSERT_FALSE(ball->simulated()) << "round " << round << ": the drain takes the ball";
        const float drained = eng::Time::time();
        const int smokesBefore = SmokesAt(smokeAt);
        h.Advance(0.5f);
        eng::LogCapture log;
        Tap(Button("tanqiu/start"));
        EXPECT_TRUE(log.Contains(kPlayEvent));
        EXPECT_FALSE(ball->simulated()) << "a restarting ball is not launched";
        AdvanceTo(drained + 0.95f);
        EXPECT_LT(BallScale(), 0.1f) << "shrunk away";
        AdvanceTo(drained + 1.05f);
        EXPECT_NEAR(ball->transform()->position().x, place.x, 1e-3f);
        EXPECT_NEAR(ball->transform()->position().y, place.y, 1e-3f);
        const bool prizeLeft = round < prizes;
        EXPECT_EQ(SmokesAt(smokeAt), smokesBefore + (prizeLeft ? 1 : 0)) << "round " << round;
        AdvanceTo(drained + 2.05f);
        EXPECT_NEAR(BallScale(), 1, 1e-3f);
        EXPECT_EQ(holder->childCount(), prizes - round);
        if (!prizeLeft) break;
        Toys* dropped = nullptr;
        for (int i = 0; i < holder->childCount(); ++i)
            if (Toys* toy = holder->GetChild(i)->gameObject()->GetComponent<Toys>(); toy->canTouch) dropped = toy;
        ASSERT_NE(dropped, nullptr) << "round " << round;
        EXPECT_NEAR(dropped->transform()->localPosition().y, DanzhuManager::kPrizeDropY, 1e-3f);
        // Taken out, it is free in the room and is never drawn again.
        Carry(dropped->transform()->position(), machine->transform()->position() + eng::Vector3(-3 - 0.6f * round, -1.2f, 0));
        h.Advance(1);
        EXPECT_NE(dropped->transform()->parent(), holder);
    }
}

}  // namespace
