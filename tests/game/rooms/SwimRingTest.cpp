#include <gtest/gtest.h>

#include "game/framework/FindHelper.h"
#include "game/interaction/Toys.h"
#include "game/interaction/WaterVessel.h"
#include "game/rooms/CanInWater_Vessel.h"
#include "game/rooms/Youyongquan.h"
#include "tests/game/support/PropPlay.h"
#include "tests/game/support/RoomPlay.h"

// The pool's swim ring and boat, with dolls from the tray.
namespace {

// Dry floor between the slide and the toilet, clear of every receptor.
const eng::Vector3 kFloor{15.3f, -1.8f, 0};

class SwimRingTest : public RoomPlay {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Yongchi));
        ShutDoors();
        ring = FindHelper::FindChild<Toys>(room, "youyongquan");
        ASSERT_NE(ring, nullptr);
        seat = ring->GetComponentInChildren<Youyongquan>();
        ASSERT_NE(seat, nullptr);
        LookAt(ring->transform()->position().x);
    }

    float RingY() const { return ring->transform()->localPosition().y; }
    // The side of the ring, beside a small rider.
    eng::Vector3 RingGrip() const {
        const eng::Bounds b = ring->this_Coll()->bounds();
        return {b.min().x + 0.08f, b.center.y, 0};
    }

    // The ring's height over `seconds`, sampled every tenth of a second: lowest and highest.
    std::pair<float, float> HeightRange(float seconds) {
        float lo = RingY(), hi = RingY();
        for (float t = 0; t < seconds; t += 0.1f) {
            h.Advance(0.1f);
            lo = std::min(lo, RingY());
            hi = std::max(hi, RingY());
        }
        return {lo, hi};
    }

    Toys* ring = nullptr;
    Youyongquan* seat = nullptr;
};

// A doll put into the floating ring sets it bobbing 0.3 up and back each second.
TEST_F(SwimRingTest, ARiderSetsTheFloatingRingBobbing) {
    h.Advance(1);
    const float y0 = RingY();
    ASSERT_NE(PutTrayDoll("gou", seat), nullptr);
    h.Step(1);
    ASSERT_EQ(seat->itemCount, 1);
    h.Advance(1);
    EXPECT_NEAR(RingY(), y0 + Youyongquan::kBobHeight, 0.05f);
    h.Advance(1);
    EXPECT_NEAR(RingY(), y0, 0.05f);
    ExpectCountsAgree();
}

// A second rider takes the seat from the first and restarts the bob; once the last rider has
// gone the ring lies still: no earlier bob is left running.
TEST_F(SwimRingTest, TheRingLiesStillOnceItsRidersHaveGone) {
    Character* first = PutTrayDoll("gou", seat);
    h.Advance(0.5f);
    Character* second = PutTrayDoll("mao", seat);
    h.Advance(0.5f);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(second->parentVessel.get(), seat);
    ASSERT_NE(first->parentVessel.get(), seat);
    Carry(second->transform()->position(), kFloor);
    h.Advance(1.5f);
    ASSERT_EQ(seat->itemCount, 0);
    const auto [lo, hi] = HeightRange(2);
    EXPECT_LT(hi - lo, 0.02f) << "still bobbing";
    ExpectCountsAgree();
}

// Taken out of the water with its rider (the rubber duck) the ring stops; let go on the floor it
// stays still, and let go in the water again it bobs, downward first, 0.2 s after the release.
TEST_F(SwimRingTest, TheRingBobsOnlyWhileItFloats) {
    auto* duck = FindHelper::FindChild<Goods>(room, "RubberDuck");
    ASSERT_NE(duck, nullptr);
    Carry(Grip(duck), Above(seat));
    h.Advance(0.5f);
    ASSERT_EQ(duck->parentVessel.get(), seat);
    Carry(RingGrip(), kFloor);
    h.Advance(1);
    ASSERT_FALSE(dynamic_cast<WaterVessel*>(ring->parentVessel.get())) << "on the floor";
    ASSERT_EQ(seat->itemCount, 1) << "the rider came along";
    const auto [lo, hi] = HeightRange(1.5f);
    EXPECT_LT(hi - lo, 0.02f) << "no bob out of the water";

    Carry(RingGrip(), FindHelper::FindChild(room, "Pool")->position() + eng::Vector3(-3, 0.6f, 0));
    ASSERT_TRUE(dynamic_cast<WaterVessel*>(ring->parentVessel.get()));
    h.Advance(Youyongquan::kSettleSeconds + 0.02f);
    const float start = RingY();
    h.Advance(Youyongquan::kBobSeconds);
    EXPECT_NEAR(RingY(), start - Youyongquan::kBobHeight, 0.05f) << "down first";
    h.Advance(Youyongquan::kBobSeconds);
    EXPECT_NEAR(RingY(), start, 0.05f);
    ExpectCountsAgree();
}

// A doll in the floating boat is drawn with the water look; it goes to the tray untinted when the
// pool is left and is tinted again when it comes back into the boat.
TEST_F(SwimRingTest, ADollInTheBoatTakesTheWaterLook) {
    auto* boatSeat = FindHelper::FindChild(room, "Boat")->gameObject()->GetComponentInChildren<CanInWater_Vessel>();
    ASSERT_NE(boatSeat, nullptr);
    h.Advance(1);
    ASSERT_NE(boatSeat->parentGoods, nullptr);
    ASSERT_NE(boatSeat->parentGoods->mpb(), nullptr) << "the boat floats";
    Character* doll = PutTrayDoll("zhu", boatSeat);
    ASSERT_NE(doll, nullptr);
    h.Advance(1);
    ASSERT_EQ(doll->parentVessel.get(), boatSeat);
    EXPECT_EQ(doll->mpb(), boatSeat->parentGoods->mpb());

    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Garden, true);
    h.Advance(5);
    EXPECT_EQ(doll->mpb(), nullptr) << "untinted on the tray";
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Yongchi, true);
    h.Advance(5);
    ASSERT_EQ(doll->parentVessel.get(), boatSeat) << "back in the boat";
    EXPECT_NE(doll->mpb(), nullptr);
}

}  // namespace
