#include <gtest/gtest.h>

#include "game/framework/FindHelper.h"
#include "game/interaction/DontDestory.h"
#include "game/interaction/MyCollButton.h"
#include "game/rooms/BathTub.h"
#include "tests/game/support/PropPlay.h"
#include "tests/game/support/RoomPlay.h"

// The pool shower with dolls from the tray.
namespace {

class PoolShowerTest : public RoomPlay {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Yongchi));
        ShutDoors();
        shower = FindHelper::FindChild<BathTub>(room, "PoolShower");
        ASSERT_TRUE(shower && shower->vessel && shower->pentou);
        LookAt(shower->transform()->position().x + 5);
    }

    bool Bubbling() const { return shower->bubble_Part->activeSelf(); }
    void TapHead() { Tap(shower->pentou->transform()->position()); }

    BathTub* shower = nullptr;
};

// Two dolls under the shower turn it on; one leaving turns it off although the other stays; a tap
// on the head turns it on again, a second tap off, and the sound always follows the water.
TEST_F(PoolShowerTest, TheWaterAndItsSoundFollowTheDollsAndTheHead) {
    EXPECT_FALSE(shower->WaterOn());
    Character* a = PutTrayDoll("gou", shower->vessel.get());
    Character* b = PutTrayDoll("mao", shower->vessel.get());
    h.Advance(1);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(shower->vessel->itemCount, 2);
    EXPECT_TRUE(shower->WaterOn());
    EXPECT_TRUE(Bubbling());
    EXPECT_TRUE(shower->SoundOn());

    Carry(b->transform()->position(), shower->transform()->position() + eng::Vector3(4, 0.6f, 0));
    h.Advance(1);
    ASSERT_EQ(shower->vessel->itemCount, 1);
    EXPECT_FALSE(shower->WaterOn());
    EXPECT_FALSE(Bubbling());
    EXPECT_FALSE(shower->SoundOn());

    TapHead();
    EXPECT_TRUE(shower->WaterOn());
    EXPECT_TRUE(shower->SoundOn());
    TapHead();
    EXPECT_FALSE(shower->WaterOn());
    EXPECT_FALSE(shower->SoundOn());
    ExpectCountsAgree();
}

// Back in the pool after a visit to the garden, the doll is under the shower again and the
// shower runs with its sound.
TEST_F(PoolShowerTest, TheShowerRunsAgainWhenThePoolIsShownAgain) {
    ASSERT_NE(PutTrayDoll("gou", shower->vessel.get()), nullptr);
    h.Advance(1);
    ASSERT_TRUE(shower->SoundOn());
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Garden, true);
    h.Advance(5);
    EXPECT_FALSE(shower->SoundOn()) << "no shower sound in the garden";
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Yongchi, true);
    h.Advance(5);
    EXPECT_EQ(shower->vessel->itemCount, 1);
    EXPECT_TRUE(shower->WaterOn());
    EXPECT_TRUE(shower->SoundOn());
}

}  // namespace
