#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "game/framework/AudioManager.h"
#include "game/interaction/Goods.h"
#include "game/rooms/KuangChe.h"
#include "game/rooms/UpDown.h"
#include "tests/game/kit/KitRoomTest.h"
#include "tests/game/support/PropPlay.h"

// The garage's mine cart on its sloping rail and the party room's toy lift on its upright one.
namespace {

// How many effect players play the named clip now.
int Playing(const std::string& clip) {
    int n = 0;
    for (const auto& item : AudioManager::Instance()->SourceItems)
        if (item && item->audioname == clip && item->audioSource() && item->audioSource()->isPlaying()) ++n;
    return n;
}

class MineCartTest : public KitRoomTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Cheku));
        ShutDoors();
        cart = Get<KuangChe>("MineCart/Cart");
        ASSERT_TRUE(cart);
        wheelL = cart->transform()->Find("WheelL");
        wheelR = cart->transform()->Find("WheelR");
        ASSERT_TRUE(wheelL && wheelR);
        Look(cart->transform()->position().x + 2);
    }

    eng::Vector3 Grip() const { return cart->this_Coll()->bounds().center; }

    // The finger, down on the cart, moves by `by` in `steps` frames.
    void DragBy(eng::Vector3& finger, const eng::Vector3& by, int steps = 10) {
        for (int i = 0; i < steps; ++i) {
            finger += by / static_cast<float>(steps);
            h.MoveWorld(0, finger);
            h.Step(1);
        }
    }

    KuangChe* cart = nullptr;
    eng::Transform* wheelL = nullptr;
    eng::Transform* wheelR = nullptr;
};

// Where each move type holds a point, with the rail's ends at (0, 0) and (10, 5), or at ends
// with no span along the rail's own coordinate.
TEST_F(MineCartTest, EachMoveTypeHoldsThePointToItsRail) {
    using M = KuangChe::MoveType;
    const struct {
        M type;
        eng::Vector2 left, right, point, held;
    } cases[] = {
        {M::line, {0, 0}, {10, 5}, {12, 3}, {10, 5}},
        {M::line, {0, 0}, {10, 5}, {4, 9}, {4, 2}},
        {M::line, {0, 0}, {10, 5}, {-3, 0}, {0, 0}},
        {M::area, {0, 0}, {10, 5}, {12, 7}, {10, 5}},
        {M::area, {0, 0}, {10, 5}, {4, 2.5f}, {4, 2.5f}},
        {M::area, {0, 0}, {10, 5}, {-1, -1}, {0, 0}},
        {M::line2, {0, 0}, {10, 5}, {3, 2}, {4, 2}},
        {M::line2, {0, 0}, {10, 5}, {0, 9}, {10, 5}},
        // An upright rail for line and a flat one for line2 keep the left end's other coordinate.
        {M::line, {2, 1}, {2, 4}, {5, 3}, {2, 1}},
        {M::line2, {0, 1}, {6, 1}, {3, 4}, {0, 1}},
    };
    for (const auto& c : cases) {
        cart->moveType = c.type;
        cart->left_Tf->set_position({c.left, 0});
        cart->right_Tf->set_position({c.right, 0});
        const eng::Vector2 held = cart->OnRail(c.point);
        const std::string what = eng::EnumName(c.type) + " at (" + std::to_string(c.point.x) + ", " + std::to_string(c.point.y) + ")";
        EXPECT_NEAR(held.x, c.held.x, 1e-4f) << what;
        EXPECT_NEAR(held.y, c.held.y, 1e-4f) << what;
    }
}

// Dragged, the cart keeps its grip, rides the sloping rail with its depth on its height and turns
// its wheels with the finger; beyond the end it stays there and its wheels stand still. The
// rumble plays while it is held.
TEST_F(MineCartTest, DraggedTheCartRidesTheRailAndTurnsItsWheelsUpToTheEnd) {
    const eng::Vector3 left = cart->left_Tf->position(), right = cart->right_Tf->position();
    eng::Vector3 finger = Grip();
    h.PressWorld(0, finger);
    h.Step(1);
    EXPECT_EQ(Playing("tuowei1"), 1);
    DragBy(finger, {2, 0.7f, 0});

    const eng::Vector3 p = cart->transform()->position();
    EXPECT_NEAR(p.x, left.x + 2, 1e-3f) << "the grip point stays under the finger";
    EXPECT_NEAR(p.y, left.y + 2 / (right.x - left.x) * (right.y - left.y), 1e-3f) << "on the rail, not at the finger";
    EXPECT_NEAR(p.z, p.y, 1e-4f);
    EXPECT_NEAR(Z(wheelL), std::remainder(-2 * cart->wheelRotate, 360.0f), 0.1f);
    EXPECT_NEAR(Z(wheelR), Z(wheelL), 1e-3f);

    DragBy(finger, {right.x - p.x + 1, 0, 0});
    const float stopped = Z(wheelL);
    DragBy(finger, {1, 0, 0});
    EXPECT_NEAR(cart->transform()->position().x, right.x, 1e-4f);
    EXPECT_NEAR(cart->transform()->position().y, right.y, 1e-4f);
    EXPECT_NEAR(Z(wheelL), stopped, 1e-3f) << "the wheels stand still at the end";

    h.Release(0);
    h.Step(2);
    EXPECT_EQ(Playing("tuowei1"), 0);
    EXPECT_NEAR(cart->transform()->position().x, right.x, 1e-4f) << "let go it stays where it is";
}

class ToyLiftTest : public KitRoomTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::GameRoom));
        ShutDoors();
        car = Get<KuangChe>("ToyLift/Car");
        seat = Get<UpDown>("ToyLift/Car/Seat");
        toy = Get<Goods>("SoundToys/Guitar");
        ASSERT_TRUE(car && seat && toy);
        Look(car->transform()->position().x);
        bottom = car->left_Tf->localPosition().y;
        top = car->right_Tf->localPosition().y;
    }

    float Y() const { return car->transform()->localPosition().y; }

    // The lift is taken up its shaft to the top by a finger.
    void RaiseToTop() {
        const eng::Vector3 grip = car->this_Coll()->bounds().center;
        h.PressWorld(0, grip);
        h.Step(1);
        for (int i = 1; i <= 10; ++i) {
            h.MoveWorld(0, grip + eng::Vector3(0, (top - bottom + 0.5f) * static_cast<float>(i) / 10, 0));
            h.Step(1);
        }
        h.Release(0);
        h.Step(1);
    }

    KuangChe* car = nullptr;
    UpDown* seat = nullptr;
    Goods* toy = nullptr;
    float bottom = 0, top = 0;
};

// A toy put in takes the lift down to the bottom in a second; taken out, the empty lift rides up
// to the top and back, three seconds each way, until a finger takes it.
TEST_F(ToyLiftTest, ALoadedLiftGoesDownAndAnEmptyOneRidesUpAndDownUntilTaken) {
    RaiseToTop();
    ASSERT_NEAR(Y(), top, 1e-3f) << "held to the shaft's upper end";
    EXPECT_NEAR(car->transform()->position().x, car->left_Tf->position().x, 1e-4f);

    Carry(Grip(toy), Above(seat));
    ASSERT_EQ(toy->parentVessel.get(), seat);
    h.Advance(0.5f);
    EXPECT_NEAR(Y(), (top + bottom) / 2, 0.1f) << "halfway down, at an even pace";
    h.Advance(0.6f);
    EXPECT_NEAR(Y(), bottom, 1e-3f);

    // Taken out (by its top, clear of the car): the ride starts as the finger lifts the toy.
    h.PressWorld(0, Grip(toy) + eng::Vector3(0, 0.2f, 0));
    h.Step(1);
    ASSERT_NE(toy->parentVessel.get(), seat);
    h.Advance(1.5f);
    EXPECT_NEAR(Y(), (top + bottom) / 2, 0.1f);
    h.Advance(1.5f);
    EXPECT_NEAR(Y(), top, 0.05f);
    h.Advance(3);
    EXPECT_NEAR(Y(), bottom, 0.05f) << "and back again";
    h.MoveWorld(0, {car->transform()->position().x - 2, -2, 0});
    h.Step(1);
    h.Release(0);
    h.Advance(1);
    const eng::Vector3 grip = car->this_Coll()->bounds().center;
    h.PressWorld(0, grip);
    h.Step(1);
    const float taken = Y();
    h.Advance(1);
    EXPECT_NEAR(Y(), taken, 0.05f) << "the finger holds it";
    h.Release(0);
    h.Advance(1);
    EXPECT_NEAR(Y(), taken, 0.05f) << "it stays where it was let go";
}

}  // namespace
