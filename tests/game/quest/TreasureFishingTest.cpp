#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/SaveReadInfo.h"
#include "game/kit/LToolStates.h"
#include "game/kit/LToolsBar.h"
#include "game/kit/ToyCollectInScene.h"
#include "game/quest/DD_DragonCoin.h"
#include "game/quest/DD_FishTreasureBox.h"
#include "game/quest/DD_FishTreasureItem.h"
#include "game/quest/DD_FishTreasureItem_Vessel.h"
#include "game/quest/DD_PurpleDragon.h"
#include "tests/game/kit/KitRoomTest.h"

// The dragon den's purple dragon, its wooden friend and the treasure box they fish up, played by
// touch on the shipped den.
namespace {

using AnimStates = DD_PurpleDragon::AnimStates;

class TreasureFishingTest : public KitRoomTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::DragonDen, [this] { BeforeEntering(); }));
        ShutDoors();
        h.Step(2);
    }
    virtual void BeforeEntering() {}

    DD_PurpleDragon* Dragon() { return Get<DD_PurpleDragon>("FishingCorner/Perch/PurpleDragon"); }
    DD_FishTreasureBox* Box() { return Get<DD_FishTreasureBox>("FishingCorner/TreasureBox"); }
    eng::Armature* Wood() { return Get<eng::Armature>("FishingCorner/WoodDragon"); }
    bool SlotOpen() { return Get<Vessel>("FishingCorner/Perch/CoinSlot")->this_Coll()->enabled(); }
    void TapDragon() { TapAt(Dragon()->transform()->position() + eng::Vector3(0, 0.4f, 0)); }
    bool BoxShown() { return Box()->gameObject()->activeSelf(); }

    // A coin taken from the purse and dropped onto the purple dragon; the clock of the fishing
    // starts as it lands.
    DD_DragonCoin* GiveCoin() {
        const eng::Vector3 purse = Prop("FishingCorner/Perch/CoinPurse")->position();
        const eng::Vector3 dragon = Dragon()->transform()->position() + eng::Vector3(0, 0.5f, 0);
        Look((purse.x + dragon.x) / 2);
        Carry(purse, dragon);
        for (auto* coin : room->gameObject()->GetComponentsInChildren<DD_DragonCoin>())
            if (coin->parentVessel == Get<Vessel>("FishingCorner/Perch/CoinSlot")) return coin;
        ADD_FAILURE() << "no coin landed on the dragon";
        return nullptr;
    }

    // The treasure now in the box (shown or not): a drawn copy, or the apple.
    DD_FishTreasureItem* InTheBox() {
        for (auto* item : Box()->gameObject()->GetComponentsInChildren<DD_FishTreasureItem>(true))
            if (item->gameObject()->activeSelf()) return item;
        return nullptr;
    }
    TouchItem* Touch(DD_FishTreasureItem* item) { return item->GetComponent<TouchItem>(); }

    // A whole fishing from the coin to the end of the wooden dragon's dip.
    DD_FishTreasureItem* FishUp() {
        GiveCoin();
        h.Advance(5);
        return InTheBox();
    }

    // Takes the treasure out of the box with a finger and lets it fall to the floor between the
    // skull's flag and the cold place.
    void TakeOut(DD_FishTreasureItem* item) {
        const eng::Vector3 at = item->transform()->position();
        Look(at.x);
        Carry(at, kFloorSpot);
        h.Advance(1);
    }
    static constexpr eng::Vector3 kFloorSpot{0.6f, -1, 0};
};

// The whole first fishing of a fresh den: the dragon takes the coin, rides the wooden dragon and is
// back at 4.3 s; the box comes up with the apple, which cannot be taken until the dip ends; the coin
// fades away from 7.7 s; the coin place stays shut until the apple is collected and saved.
TEST_F(TreasureFishingTest, TheFirstFishingBringsUpTheAppleAndTheDragonAsksAgainOnceItIsTaken) {
    h.Advance(3.5f);
    EXPECT_GT(Dragon()->bubble().hintBubble->localScale().x, 0.5f) << "it asks for a coin";
    DD_DragonCoin* coin = GiveCoin();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(Dragon()->nowAnimState, AnimStates::doJob);
    EXPECT_FALSE(coin->canTouch);
    EXPECT_FALSE(SlotOpen());

    h.Advance(1.8f);  // riding the wooden dragon
    const eng::Vector3 ride = Wood()->GetBone("bone3")->worldPosition();
    EXPECT_NEAR(Dragon()->transform()->position().x, ride.x, 0.05f);
    EXPECT_NEAR(Dragon()->transform()->position().y, ride.y, 0.05f);
    EXPECT_EQ(coin->transform()->parent(), Prop("FishingCorner/Perch/CoinPlace/Coins")) << "the coin lies on its place";
    EXPECT_FALSE(BoxShown());
    h.Advance(0.4f);
    ASSERT_TRUE(BoxShown());
    DD_FishTreasureItem* apple = InTheBox();
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->gameObject()->name(), "Apple");
    EXPECT_FALSE(Touch(apple)->canTouch) << "the wooden dragon still fishes";

    h.Advance(2.2f);  // 4.4 s
    EXPECT_EQ(Dragon()->nowAnimState, AnimStates::none);
    EXPECT_NEAR(glm::length(Dragon()->transform()->localPosition() - Dragon()->startLPos()), 0, 0.01f);
    EXPECT_FALSE(SlotOpen()) << "the apple waits";
    h.Advance(0.5f);
    EXPECT_TRUE(Touch(apple)->canTouch) << "the dip has ended";
    EXPECT_FALSE(Dragon()->bubble().bubbleCoro) << "no asking while a treasure is out";

    h.Advance(2.7f);  // 7.6 s
    EXPECT_GT(coin->this_SR->color.a, 0.95f);
    h.Advance(1.2f);  // 8.8 s
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(coin->this_SR->color.a, 1) << "back in the pool as it came";
    EXPECT_TRUE(coin->canTouch);
    EXPECT_FALSE(SlotOpen());

    Tap("FishingCorner/TreasureBox/Apple");
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Apple), LToolStatesEnum::IsUsing);
    EXPECT_NE(eng::Preferences::GetString(SaveReadInfo::kDataKey).find("\"Apple\":2"), std::string::npos)
        << "stored at once";
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(Dragon()->isGetTreasure);
    EXPECT_TRUE(SlotOpen());
    EXPECT_TRUE(Dragon()->bubble().bubbleCoro);
    EXPECT_EQ(Wood()->lastAnimationName(), "hd");
    h.Advance(3);
    EXPECT_EQ(LToolsBar::Instance()->toolsInLBar.size(), 1u) << "the apple flew into the tool bar";
    ExpectCountsAgree();
}

// Leaving the den in the middle of a fishing and coming back: the fishing ends as it would have,
// and the apple can be taken.
TEST_F(TreasureFishingTest, AFishingLeftHalfwayEndsOnTheReturn) {
    GiveCoin();
    h.Advance(1);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::None, false);
    h.Advance(6);
    ASSERT_NE(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::DragonDen);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::DragonDen, true);
    h.Advance(8);
    ASSERT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::DragonDen);
    EXPECT_EQ(Dragon()->nowAnimState, AnimStates::none);
    ASSERT_TRUE(BoxShown());
    DD_FishTreasureItem* apple = InTheBox();
    ASSERT_NE(apple, nullptr);
    EXPECT_TRUE(Touch(apple)->canTouch);
    Tap("FishingCorner/TreasureBox/Apple");
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Apple), LToolStatesEnum::IsUsing);
    EXPECT_TRUE(SlotOpen());
    ExpectCountsAgree();
}

class AppleCollectedDen : public TreasureFishingTest {
protected:
    void BeforeEntering() override { LToolStates::Set(LToolsEnum::Apple, LToolStatesEnum::IsUsing); }
};

// With the apple collected in an earlier game the box brings up treasures; one taken out is an
// ordinary item of the den and the dragon asks for the next coin.
TEST_F(AppleCollectedDen, AfterARestartTheBoxBringsUpTreasures) {
    DD_FishTreasureItem* treasure = FishUp();
    ASSERT_NE(treasure, nullptr);
    EXPECT_NE(treasure->gameObject()->name(), "Apple");
    EXPECT_FALSE(Prop("FishingCorner/TreasureBox/Apple")->gameObject()->activeSelf());
    EXPECT_TRUE(Box()->haveStuff);
    EXPECT_TRUE(Touch(treasure)->canTouch);

    TakeOut(treasure);
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(treasure->gameObject()->activeInHierarchy()) << "it left the box before the box hid";
    EXPECT_FALSE(treasure->transform()->IsChildOf(Box()->transform()));
    EXPECT_TRUE(Touch(treasure)->canTouch);
    EXPECT_TRUE(SlotOpen());
    EXPECT_EQ(Dragon()->anim()->lastAnimationName(), "hd_1");
    ExpectCountsAgree();
}

// Every treasure comes up once before any comes again, and the stirring never leaves the last
// template last.
TEST_F(AppleCollectedDen, TheBagGivesEveryTreasureOnceAndNeverTheLastOneLast) {
    DD_FishTreasureBox* box = Box();
    const std::string last = box->treasureObjs.back()->name();
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        eng::Random::InitState(seed);
        box->treasureObjsTemp.clear();
        std::vector<std::string> drawn;
        for (size_t i = 0; i < box->treasureObjs.size(); ++i) {
            ASSERT_TRUE(box->CreateTreasure());
            DD_FishTreasureItem* item = InTheBox();
            ASSERT_NE(item, nullptr);
            drawn.push_back(item->gameObject()->name());
            GameObjectPool::Instance()->MyDestory(item->gameObject());
        }
        std::vector<std::string> sorted = drawn;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "each once";
        EXPECT_NE(drawn.back(), last + "(Clone)");
    }
}

// A treasure thrown into the magma goes back to the pool; drawn again it waits for the fishing
// and closes the box when taken, as a new one does.
TEST_F(AppleCollectedDen, ATreasureBackFromThePoolIsArmedAgain) {
    DD_FishTreasureItem* treasure = FishUp();
    ASSERT_NE(treasure, nullptr);
    const std::string name = treasure->gameObject()->name();
    const eng::Vector3 magma = Prop("MagmaPool")->position();
    const eng::Vector3 at = treasure->transform()->position();
    Look((at.x + magma.x) / 2);
    Carry(at, magma);
    h.Advance(2);
    ASSERT_FALSE(treasure->gameObject()->activeSelf()) << "burnt, back in the pool";

    for (const auto& tpl : Box()->treasureObjs)
        if (tpl->name() + "(Clone)" == name || tpl->name() == name) Box()->treasureObjsTemp = {tpl};
    GiveCoin();
    h.Advance(2.3f);
    ASSERT_EQ(InTheBox(), treasure) << "the same object again";
    EXPECT_FALSE(Touch(treasure)->canTouch);
    h.Advance(3);
    EXPECT_TRUE(Touch(treasure)->canTouch);
    TakeOut(treasure);
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(SlotOpen());
    ExpectCountsAgree();
}

// The goblet holds things of its own only once it is out of the box.
TEST_F(AppleCollectedDen, TheGobletsCupOpensWhenItIsTakenOut) {
    Box()->treasureObjsTemp = {Box()->treasureObjs.back()};
    DD_FishTreasureItem* goblet = FishUp();
    ASSERT_NE(dynamic_cast<DD_FishTreasureItem_Vessel*>(goblet), nullptr);
    Vessel* cup = goblet->GetComponentInChildren<Vessel>();
    ASSERT_NE(cup, nullptr);
    EXPECT_FALSE(cup->this_Coll()->enabled());
    TakeOut(goblet);
    EXPECT_TRUE(cup->this_Coll()->enabled());
}

// With nothing to fish up the box stays away, and the dragon opens its place again on its return.
TEST_F(AppleCollectedDen, AnEmptyBagBringsUpNothing) {
    Box()->treasureObjs.clear();
    Box()->treasureObjsTemp.clear();
    GiveCoin();
    h.Advance(2.5f);
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(SlotOpen()) << "the dragon is still away";
    h.Advance(2);
    EXPECT_TRUE(Dragon()->isGetTreasure);
    EXPECT_TRUE(SlotOpen());
}

// A tap makes the dragon jump twice; a tap on its coin place makes it turn and guard the place.
// Meanwhile no coin can be given and further taps do nothing.
TEST_F(TreasureFishingTest, TapsMakeTheDragonJumpOrGuardItsCoinPlace) {
    DD_PurpleDragon* dragon = Dragon();
    const float jump = dragon->anim()->GetAnimationDuration("dj") * DD_PurpleDragon::kJumpPasses;

    TapDragon();
    EXPECT_EQ(dragon->nowAnimState, AnimStates::jump);
    EXPECT_EQ(dragon->anim()->lastAnimationName(), "dj");
    EXPECT_FALSE(SlotOpen());
    Tap("FishingCorner/Perch/CoinPlace");
    EXPECT_EQ(dragon->nowAnimState, AnimStates::jump) << "busy: the place is not guarded";
    h.Advance(jump + 0.3f);
    EXPECT_EQ(dragon->nowAnimState, AnimStates::none);
    EXPECT_TRUE(SlotOpen());
    EXPECT_EQ(dragon->anim()->lastAnimationName(), "hd_1");

    Tap("FishingCorner/Perch/CoinPlace");
    EXPECT_EQ(dragon->nowAnimState, AnimStates::protectedCoin);
    EXPECT_FLOAT_EQ(dragon->transform()->localScale().x, -1);
    EXPECT_FALSE(SlotOpen());
    h.Advance(DD_PurpleDragon::kGuardSeconds + 0.05f);
    EXPECT_NEAR(glm::length(dragon->transform()->localPosition() - DD_PurpleDragon::kGuardLPos), 0, 0.01f);
    TapDragon();
    EXPECT_EQ(dragon->nowAnimState, AnimStates::protectedCoin) << "a tap while guarding does nothing";
    h.Advance(jump + DD_PurpleDragon::kGuardBackSeconds + 0.3f);
    EXPECT_EQ(dragon->nowAnimState, AnimStates::none);
    EXPECT_FLOAT_EQ(dragon->transform()->localScale().x, 1);
    EXPECT_NEAR(glm::length(dragon->transform()->localPosition() - dragon->startLPos()), 0, 0.01f);
    EXPECT_TRUE(SlotOpen());
}

}  // namespace
