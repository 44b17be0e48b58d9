#include <gtest/gtest.h>

#include "game/framework/FindHelper.h"
#include "game/kit/ConveyorVessel.h"
#include "tests/game/support/RoomPlay.h"

// The pool's water slide, with the rubber duck of the pool.
namespace {

class WaterSlideTest : public RoomPlay {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Yongchi));
        ShutDoors();
        slide = FindHelper::FindChild<ConveyorVessel>(room, "WaterSlide");
        duck = FindHelper::FindChild<Goods>(room, "RubberDuck");
        pool = FindHelper::FindChild(room, "Pool");
        ASSERT_TRUE(slide && duck && pool);
        slide->onMoveFinished.Add([this](Goods* g) { finished.push_back(g); });
        LookAt(slide->transform()->position().x);
    }

    eng::Vector3 Point(int i) const { return slide->transform()->GetChild(i)->position(); }

    // The duck carried from the pool and let go a little above the middle of the slide.
    void DropOnSlide() {
        const eng::Vector3 middle = (Point(0) + Point(1)) * 0.5f + eng::Vector3(0, 0.3f, 0);
        Carry(duck->this_Coll()->bounds().center, middle);
    }

    ConveyorVessel* slide = nullptr;
    Goods* duck = nullptr;
    eng::Transform* pool = nullptr;
    std::vector<Goods*> finished;
};

// Dropped on the slide, the duck snaps onto its path in 0.3 s, rides down at the slide's speed
// and at the bottom is let go into the pool, and the ride is reported once.
TEST_F(WaterSlideTest, AnItemRidesDownTheSlideIntoThePool) {
    DropOnSlide();
    ASSERT_EQ(duck->parentVessel.get(), slide);
    h.Advance(ConveyorVessel::kSnapSeconds + 0.05f);
    const eng::Vector3 on = duck->transform()->position();
    const eng::Vector3 a = Point(0), b = Point(1);
    const float cross = (b.x - a.x) * (on.y - a.y) - (b.y - a.y) * (on.x - a.x);
    EXPECT_LT(std::abs(cross) / glm::length(eng::Vector2(b - a)), 0.1f) << "on the path";
    const float ride = (glm::length(eng::Vector2(b - on)) + glm::length(eng::Vector2(Point(2) - b))) / slide->speed;
    h.Advance(ride - 0.2f);
    EXPECT_EQ(duck->parentVessel.get(), slide) << "still riding";
    EXPECT_TRUE(finished.empty());
    h.Advance(0.4f);
    EXPECT_EQ(finished, std::vector<Goods*>{duck});
    h.Advance(1);
    EXPECT_TRUE(duck->transform()->IsChildOf(pool)) << "let go into the pool";
    EXPECT_EQ(slide->itemCount, 0);
    ExpectCountsAgree();
}

// Picked up in the middle of the ride, the duck goes with the finger and no ride is reported.
TEST_F(WaterSlideTest, AnItemPickedUpMidRideEndsItsRide) {
    DropOnSlide();
    h.Advance(0.6f);
    Carry(duck->this_Coll()->bounds().center, slide->transform()->position() + eng::Vector3(3, -0.5f, 0));
    h.Advance(3);
    EXPECT_TRUE(finished.empty());
    EXPECT_NE(duck->parentVessel.get(), slide);
    ExpectCountsAgree();
}

}  // namespace
