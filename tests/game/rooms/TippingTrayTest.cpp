#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/interaction/Goods.h"
#include "game/rooms/Panzivessel_Tipping.h"
#include "tests/game/kit/KitRoomTest.h"
#include "tests/game/support/PropPlay.h"

// The dining room's tipping tray: whatever is put on it tips it a quarter turn.
namespace {

class TippingTrayTest : public KitRoomTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Canting));
        ShutDoors();
        tray = Get<Panzivessel>("TippingTray/Tray");
        cheese = Get<Goods>("FoodCorner/DiningTable/Cheese");
        ASSERT_TRUE(tray && cheese);
        Look((tray->transform()->position().x + cheese->transform()->position().x) / 2);
    }

    float TrayZ() const { return Z(tray->transform(), true); }

    Panzivessel* tray = nullptr;
    Goods* cheese = nullptr;
};

// Put on, the cheese tips the tray onto its side in 0.3 s; taken off again, the tray stays there.
TEST_F(TippingTrayTest, AnItemPutOnTipsTheTrayAQuarterTurnForGood) {
    Carry(Grip(cheese), Above(tray));
    ASSERT_EQ(cheese->parentVessel.get(), tray);
    h.Advance(Panzivessel::kTipSeconds + 0.05f);
    EXPECT_NEAR(TrayZ(), Panzivessel::kTipZ, 0.01f);
    Carry(Grip(cheese), tray->transform()->position() + eng::Vector3(2, 0.5f, 0));
    h.Advance(1);
    EXPECT_NE(cheese->parentVessel.get(), tray);
    EXPECT_NEAR(TrayZ(), Panzivessel::kTipZ, 0.01f) << "nothing turns it back";
}

// Taken off while the tray tips, the item stops the turn where it is.
TEST_F(TippingTrayTest, TakingTheItemOffMidTurnStopsTheTray) {
    Carry(Grip(cheese), Above(tray));
    ASSERT_EQ(cheese->parentVessel.get(), tray);
    h.PressWorld(0, Grip(cheese));
    h.Step(2);
    const float stopped = TrayZ();
    EXPECT_GT(stopped, 0.5f);
    EXPECT_LT(stopped, Panzivessel::kTipZ - 0.5f);
    h.Advance(1);
    EXPECT_NEAR(TrayZ(), stopped, 0.01f);
    h.Release(0);
    h.Step(2);
}

}  // namespace
