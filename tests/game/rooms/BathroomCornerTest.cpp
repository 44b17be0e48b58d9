#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/dolls/Chair.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyCollButton.h"
#include "game/rooms/ClickCreateDropCoin.h"
#include "game/rooms/SwitchScreen.h"
#include "game/rooms/ToiletChair.h"
#include "game/rooms/ToiletPaper.h"
#include "game/rooms/WaterPool.h"
#include "tests/game/support/PropPlay.h"
#include "tests/game/support/RoomPlay.h"

// The bathroom corner of the bedroom: the toilet with its roll of paper and bin, the wash basin's
// tap, the picture screen and the piggy bank.
namespace {

class BathroomCornerTest : public RoomPlay {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::BedRoom));
        ShutDoors();
        h.Advance(0.5f);
    }

    // A part of the corner by name, with the camera turned to it.
    template <class T>
    T* Part(const char* name) {
        eng::Transform* t = FindHelper::FindChild(room, name);
        if (t) LookAt(t->position().x);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }

    // How many effects of that template are showing in the room.
    int ShownInRoom(const std::string& effect) const {
        int shown = 0;
        for (int i = 0; i < room->childCount(); ++i) {
            const eng::GameObject* o = room->GetChild(i)->gameObject();
            if (o->name().starts_with(effect) && o->activeSelf()) ++shown;
        }
        return shown;
    }
};

// Dry floor between the toilet and its bin.
const eng::Vector3 kFloor{19.8f, -1.8f, 0};

// Taps on the screen go round its pictures: the empty entry is a blank screen with the eye, and
// every change puffs smoke.
TEST_F(BathroomCornerTest, TheScreenGoesRoundItsPicturesWithABlankOne) {
    auto* screen = Part<SwitchScreen>("PictureScreen");
    ASSERT_TRUE(screen && screen->screen_SR && screen->eye_Obj);
    struct Step {
        const char* picture;
        bool eye;
    };
    const Step steps[] = {{"", true},
                          {"Rooms3Art/tv_rainbow", false},
                          {"Rooms3Art/tv_rocket", false},
                          {"Rooms3Art/tv_fish", false}};
    EXPECT_EQ(screen->screen_SR->spriteName(), "Rooms3Art/tv_fish");
    for (const Step& step : steps) {
        Tap(screen->transform()->position());
        EXPECT_EQ(screen->screen_SR->spriteName(), step.picture);
        EXPECT_EQ(screen->eye_Obj->activeSelf(), step.eye) << step.picture;
    }
    EXPECT_GE(ShownInRoom("Smoke_Food"), 1);
}

// A tap on the piggy bank drops a coin burst at its slot.
TEST_F(BathroomCornerTest, ThePiggyBankDropsCoins) {
    auto* piggy = Part<ClickCreateDropCoin>("PiggyBank");
    ASSERT_TRUE(piggy && piggy->createPoint);
    Tap(piggy->transform()->position());
    EXPECT_EQ(ShownInRoom("CoinDrop"), 1);
}

// A doll on the toilet: the flush ignores taps until the doll gets up.
TEST_F(BathroomCornerTest, TheFlushIsLockedWhileADollSits) {
    auto* flush = Part<MyCollButton>("Toilet");
    ASSERT_NE(flush, nullptr);
    auto* seat = flush->GetComponentInChildren<Chair>();
    ASSERT_TRUE(seat && seat->GetComponent<ToiletChair>());
    EXPECT_TRUE(flush->canClick);
    Character* doll = PutTrayDoll("gou", seat);
    ASSERT_NE(doll, nullptr);
    h.Advance(1);
    ASSERT_EQ(doll->parentVessel.get(), seat);
    EXPECT_FALSE(flush->canClick);
    Carry(doll->transform()->position(), kFloor);
    h.Advance(1);
    EXPECT_TRUE(flush->canClick);
    ExpectCountsAgree();
}

// Ten sheets torn off empty the roll: no eleventh hangs. One thrown away goes back into the stock
// and hangs at the roll at once.
TEST_F(BathroomCornerTest, TheRollHandsOutTenSheetsAndTakesThrownOnesBack) {
    auto* roll = Part<ToiletPaper>("PaperRoll");
    ASSERT_NE(roll, nullptr);
    std::vector<Goods*> sheets;
    for (int i = 0; i < roll->maxCount; ++i) {
        ASSERT_TRUE(roll->createdPaper) << "sheet " << i;
        auto* sheet = roll->createdPaper->GetComponent<Goods>();
        h.Advance(0.6f);
        Carry(Grip(sheet), kFloor);
        h.Advance(0.5f);
        sheets.push_back(sheet);
    }
    EXPECT_FALSE(roll->createdPaper) << "the stock is out";
    EXPECT_EQ(roll->createdCount(), roll->maxCount);

    Goods* first = sheets.front();
    auto* trash = Part<Vessel>("BathroomTrash");
    ASSERT_NE(trash, nullptr);
    Carry(Grip(first), Above(trash, 0.3f));
    h.Advance(2);
    EXPECT_TRUE(roll->createdPaper) << "a sheet hangs again";
    EXPECT_EQ(roll->createdCount(), roll->maxCount);
    ExpectCountsAgree();
}

// The tap: on, the water runs in 0.5 s and the puddle grows from its smallest size to full in
// 2 s; off, the water stops at once and the puddle dries back and goes. Turned off again within
// 0.5 s, the hidden puddle grows to its smallest size and then vanishes.
TEST_F(BathroomCornerTest, TheTapRunsAndItsPuddleGrowsAndDries) {
    auto* tap = Part<WaterPool>("Tap");
    ASSERT_TRUE(tap && tap->water && tap->pool);
    const eng::Vector3 smallest = tap->startPoolScale();
    EXPECT_EQ(tap->water->localScale().y, 0);
    EXPECT_EQ(tap->pool->localScale(), eng::Vector3(0));
    Tap(tap->transform()->position());
    EXPECT_TRUE(tap->isOpenWater());
    h.Advance(WaterPool::kRunSeconds);
    EXPECT_NEAR(tap->water->localScale().y, 1, 1e-3f);
    h.Advance(WaterPool::kPuddleSeconds + 0.1f);
    EXPECT_LT(glm::distance(tap->pool->localScale(), eng::Vector3(1)), 1e-3f);

    Tap(tap->transform()->position());
    EXPECT_EQ(tap->water->localScale().y, 0);
    h.Advance(WaterPool::kPuddleSeconds + 0.1f);
    EXPECT_EQ(tap->pool->localScale(), eng::Vector3(0));

    Tap(tap->transform()->position());
    Tap(tap->transform()->position());
    EXPECT_FALSE(tap->isOpenWater());
    EXPECT_EQ(tap->water->localScale().y, 0);
    h.Advance(WaterPool::kPuddleSeconds * 0.5f);
    EXPECT_GT(tap->pool->localScale().x, 0) << "growing to its smallest size";
    EXPECT_LE(tap->pool->localScale().x, smallest.x + 1e-3f);
    h.Advance(WaterPool::kPuddleSeconds * 0.5f + 0.1f);
    EXPECT_EQ(tap->pool->localScale(), eng::Vector3(0));
}

}  // namespace
