#include <gtest/gtest.h>

#include <cmath>

#include "game/dolls/BanShi.h"
#include "game/dolls/Chair.h"
#include "game/dolls/Character.h"
#include "game/dolls/FitScroll.h"
#include "game/framework/FindHelper.h"
#include "game/rooms/Movewithd.h"
#include "game/rooms/RotaChair.h"
#include "game/rooms/TiaoVessel.h"
#include "tests/game/support/RoomPlay.h"

// The pool's diving board, swing and sea-horse ride, with dolls from the tray.
namespace {

class PoolRidesTest : public RoomPlay {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Yongchi));
        ShutDoors();
    }

    Character* TrayDoll(const std::string& name) const {
        eng::Transform* t = BanShi::Instance()->fitScroll()->transform()->Find(name);
        return t ? t->gameObject()->GetComponent<Character>() : nullptr;
    }

    Character* PutOn(const std::string& name, Vessel* seat) {
        Character* doll = TrayDoll(name);
        EXPECT_NE(doll, nullptr) << name;
        if (doll) doll->PutInScene(seat->transform()->position(), seat);
        return doll;
    }

    static float AngleZ(const eng::Transform* t) { return std::remainder(t->eulerAngles().z, 360.0f); }
};

// Put on the board, the doll dives: locked at once, over the water, handed on into the pool at
// 2 s, upright and free again at 3 s.
TEST_F(PoolRidesTest, ADollOnTheDivingBoardDivesIntoThePool) {
    auto* board = FindHelper::FindChild<TiaoVessel>(room, "DivingBoard");
    ASSERT_NE(board, nullptr);
    Character* doll = PutOn("gou", board);
    ASSERT_NE(doll, nullptr);
    h.Step(2);
    ASSERT_EQ(doll->parentVessel.get(), board);
    EXPECT_FALSE(doll->canTouch);
    EXPECT_FALSE(doll->canMove);
    h.Advance(1.2f);
    EXPECT_NEAR(AngleZ(doll->transform()), -90, 1) << "head first";
    EXPECT_GT(doll->transform()->position().x, board->transform()->position().x + 1);
    h.Advance(1);
    EXPECT_NE(doll->parentVessel.get(), board) << "handed on at 2 s";
    EXPECT_TRUE(doll->transform()->IsChildOf(FindHelper::FindChild(room, "Pool"))) << "into the pool";
    EXPECT_FALSE(doll->canTouch);
    h.Advance(1);
    EXPECT_TRUE(doll->canTouch);
    EXPECT_TRUE(doll->canMove);
    EXPECT_NEAR(AngleZ(doll->transform()), 0, 1);
    ExpectCountsAgree();
}

// A doll on the swing rocks it to 5 degrees and back; taken off, the swing hangs still and
// upright, and re-entering with nobody on it starts no creak.
TEST_F(PoolRidesTest, TheSwingRocksWithADollAndHangsStillWhenItLeaves) {
    auto* swing = FindHelper::FindChild<RotaChair>(room, "Swing");
    ASSERT_NE(swing, nullptr);
    Chair* seat = swing->GetComponentInChildren<Chair>();
    Character* doll = PutOn("mao", seat);
    ASSERT_NE(doll, nullptr);
    h.Advance(0.55f);
    ASSERT_EQ(doll->parentVessel.get(), seat)
        << (doll->parentVessel ? doll->parentVessel->gameObject()->name() : "nothing");
    EXPECT_NEAR(AngleZ(swing->transform()), 5, 0.3f);
    h.Advance(1);
    EXPECT_NEAR(AngleZ(swing->transform()), -5, 0.3f);
    eng::Transform* seatPoint = swing->transform()->GetChild(0)->GetChild(0);
    EXPECT_NEAR(doll->transform()->position().x, seatPoint->position().x, 1e-3f) << "the rider stays on the seat";

    Carry(doll->transform()->position(), swing->transform()->position() + eng::Vector3(3, -4, 0));
    h.Advance(1);
    ASSERT_NE(doll->parentVessel.get(), seat);
    EXPECT_NEAR(AngleZ(swing->transform()), 0, 1e-3f);
    h.Advance(1);
    EXPECT_NEAR(AngleZ(swing->transform()), 0, 1e-3f) << "the rocking is over";
    EXPECT_FALSE(swing->sourceItem);
}

// On the sea horse the doll rides the figure's bone while it plays; off it, the figure stops.
TEST_F(PoolRidesTest, ADollRidesTheSeaHorseAlongItsBone) {
    auto* ride = FindHelper::FindChild<Movewithd>(room, "SeaHorseRide");
    ASSERT_TRUE(ride && ride->mydragon && ride->bone1);
    EXPECT_FALSE(ride->mydragon->isPlaying());
    Character* doll = PutOn("zhu", ride);
    ASSERT_NE(doll, nullptr);
    h.Advance(1);
    ASSERT_EQ(ride->chara.get(), doll);
    EXPECT_TRUE(ride->mydragon->isPlaying());
    const float low = doll->transform()->position().y;
    h.Advance(0.5f);
    EXPECT_NEAR(doll->transform()->position().y, ride->bone1->worldPosition().y - ride->offset, 1e-3f);
    EXPECT_NE(doll->transform()->position().y, low) << "the rider bobs with the figure";

    Carry(doll->transform()->position(), ride->transform()->position() + eng::Vector3(-3, 0, 0));
    h.Advance(1);
    EXPECT_EQ(ride->chara.get(), nullptr);
    EXPECT_FALSE(ride->mydragon->isPlaying());
}

}  // namespace
