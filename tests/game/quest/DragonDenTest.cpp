#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/platform/Preferences.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dolls/BanShi.h"
#include "game/dolls/Character.h"
#include "game/framework/FindHelper.h"
#include "game/framework/MyDataInfoJson.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/TouchFrame.h"
#include "game/kit/LToolStates.h"
#include "game/kit/LToolsBar.h"
#include "game/kit/ToyCollect.h"
#include "game/kit/ToyCollectInScene.h"
#include "game/framework/GameObjectPool.h"
#include "game/quest/DD_BoneShelf.h"
#include "game/quest/DD_ColdVessel.h"
#include "game/quest/DD_CookerShelf.h"
#include "game/quest/DD_FireBat.h"
#include "game/quest/DD_Ice.h"
#include "game/quest/DD_MagmaVessel.h"
#include "game/quest/DD_LittleDragon.h"
#include "game/quest/DD_OpenCloseHead.h"
#include "game/quest/DD_RedDragon.h"
#include "game/quest/DD_SpringDragon.h"
#include "game/quest/DD_SpringSwitch.h"
#include "game/quest/DD_SpringWaterVessel.h"
#include "tests/game/kit/KitRoomTest.h"

// The shipped dragon den and its props, played by touch.
namespace {

class DragonDenTest : public KitRoomTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::DragonDen, [this] { BeforeEntering(); }));
        ShutDoors();
    }
    virtual void BeforeEntering() {}

    static float Z(const eng::Transform* t) { return std::remainder(t->localEulerAngles().z, 360.0f); }

    // The save record as it is stored now.
    static MyDataInfo Stored() {
        std::vector<std::string> problems;
        return MyDataInfoJson::Read(eng::Preferences::GetString(SaveReadInfo::kDataKey), problems).value_or(MyDataInfo{});
    }

    // A finger takes what lies at `from`, brings it over `to` and holds it there for `hold` seconds
    // without letting go.
    void HoldOver(const eng::Vector3& from, const eng::Vector3& to, float hold) {
        Look((from.x + to.x) / 2);
        Bring(from, to);
        h.Advance(hold);
    }

    void CarryTo(const std::string& item, const eng::Vector3& to) {
        const eng::Vector3 from = Prop(item)->position();
        Look((from.x + to.x) / 2);
        Carry(from, to);
    }

    std::vector<DD_Ice*> BlocksInUse() const {
        std::vector<DD_Ice*> out;
        DD_ColdVessel* cold = room->Find("ColdPlace")->gameObject()->GetComponent<DD_ColdVessel>();
        for (DD_Ice* ice : room->gameObject()->GetComponentsInChildren<DD_Ice>())
            if (ice != cold->iceGo()) out.push_back(ice);
        return out;
    }
};

// Every quest item lies clear of the den's props: no other picture or touch box overlaps it, so it
// hides nothing and a touch meant for it reaches it. The room's backdrop lies behind everything.
TEST_F(DragonDenTest, QuestItemsLieClearOfTheProps) {
    eng::Transform* items = Prop("QuestItems");
    auto overlap = [](const eng::Bounds& a, const eng::Bounds& b) {
        return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
    };
    auto backdrop = [&](const eng::Transform* t) {
        const std::string& name = t->gameObject()->name();
        return name == "Bg" || name == "Floor" || name == "NameSign";
    };
    h.Step(2);
    for (auto* item : items->gameObject()->GetComponentsInChildren<ToyCollectInScene>()) {
        const eng::Bounds own = item->GetComponent<eng::SpriteRenderer>()->bounds();
        for (auto* sr : room->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>()) {
            if (sr->transform()->IsChildOf(items) || backdrop(sr->transform())) continue;
            EXPECT_FALSE(overlap(own, sr->bounds())) << item->gameObject()->name() << " lies on " << sr->gameObject()->name();
        }
        for (auto* box : room->gameObject()->GetComponentsInChildren<eng::BoxCollider>()) {
            if (box->transform()->IsChildOf(items)) continue;
            EXPECT_FALSE(overlap(own, box->bounds()))
                << item->gameObject()->name() << " lies on the touch box of " << box->gameObject()->name();
        }
    }
}

// The flag opens the shut bone shelf and shuts it again; a locked shelf ignores it.
TEST_F(DragonDenTest, TheFlagSwitchesTheBoneShelfUnlessItIsLocked) {
    auto* shelf = Get<DD_BoneShelf>("BoneShelf");
    eng::GameObject* opened = Prop("BoneShelf/Opened")->gameObject();
    eng::GameObject* closed = Prop("BoneShelf/Closed")->gameObject();
    ASSERT_FALSE(shelf->isOpened);
    EXPECT_TRUE(closed->activeSelf());
    EXPECT_FALSE(opened->activeSelf());

    Tap("ShelfFlag");
    EXPECT_TRUE(shelf->isOpened);
    EXPECT_TRUE(opened->activeSelf());
    EXPECT_FALSE(closed->activeSelf());

    Tap("ShelfFlag");
    EXPECT_FALSE(shelf->isOpened);
    EXPECT_TRUE(closed->activeSelf());

    shelf->SetCanUse(false);
    Tap("ShelfFlag");
    EXPECT_FALSE(shelf->isOpened) << "a locked shelf stays shut";
    EXPECT_FALSE(opened->activeSelf());
}

// The skull's lid tilts up by 15 degrees and the gem beneath can be taken only while it is up.
TEST_F(DragonDenTest, TheSkullLidTiltsAndFreesWhatLiesBeneath) {
    auto* gem = Get<Goods>("SkullHead/Opened/Mouth/Gem");
    auto* mouth = Get<Vessel>("SkullHead/Opened/Mouth");
    eng::Transform* lid = Prop("SkullHead/Closed");
    h.Step(2);
    ASSERT_FALSE(gem->canTouch) << "shut at the start";
    EXPECT_FALSE(mouth->this_Coll()->enabled());

    Tap("SkullFlag");
    h.Advance(DD_OpenCloseHead::kLidSeconds + 0.05f);
    EXPECT_NEAR(Z(lid), DD_OpenCloseHead::kOpenLidZ, 0.01f);
    EXPECT_TRUE(gem->canTouch);
    EXPECT_TRUE(mouth->this_Coll()->enabled());
    EXPECT_TRUE(Prop("SkullHead/Opened")->gameObject()->activeSelf()) << "both halves stay in view";

    Tap("SkullFlag");
    h.Advance(DD_OpenCloseHead::kLidSeconds + 0.05f);
    EXPECT_NEAR(Z(lid), 0, 0.01f);
    EXPECT_FALSE(gem->canTouch);
}

// The pan hangs from its hanging point, straightened, with the holder tilted against the point;
// the ladle (no point) then takes the one place, ousts the pan and resets the tilt.
TEST_F(DragonDenTest, TheCookerShelfHangsItemsFromTheirPoint) {
    eng::Transform* holder = Prop("CookerShelf/Holder");
    auto* pan = Get<Goods>("Pan");
    const eng::Vector3 hang = Prop("CookerShelf")->position() + eng::Vector3(0, -0.4f, 0);

    CarryTo("Pan", hang);
    h.Advance(DD_CookerShelf::kHangSeconds + 0.1f);
    ASSERT_EQ(pan->transform()->parent(), holder);
    EXPECT_NEAR(pan->transform()->localPosition().x, -0.3f, 0.01f);
    EXPECT_NEAR(pan->transform()->localPosition().y, -0.5f, 0.01f);
    EXPECT_NEAR(Z(pan->transform()), 0, 0.01f);
    EXPECT_NEAR(Z(holder), -20, 0.01f);

    CarryTo("Ladle", hang);
    h.Advance(DD_CookerShelf::kHangSeconds + 0.1f);
    auto* ladle = Get<Goods>("CookerShelf/Holder/Ladle");
    ASSERT_NE(ladle, nullptr);
    EXPECT_NEAR(glm::length(ladle->transform()->localPosition()), 0, 0.01f);
    EXPECT_NEAR(Z(holder), 0, 0.01f) << "the ousted pan takes its tilt with it";
    EXPECT_NE(pan->transform()->parent(), holder);
    h.Advance(2);
    ExpectCountsAgree();
}

// Held over the cold place for one look nothing happens; across two looks the item is sealed into
// ice and the finger carries the block, which no receptor counts the item into. A tap away from
// the cold place breaks the block and the fish is free again.
TEST_F(DragonDenTest, HoldingAnItemOverTheColdPlaceFreezesItAndATapBreaksTheIce) {
    auto* fish = Get<Goods>("Fish");
    const eng::Vector3 over = Prop("ColdPlace")->position();

    // Over the place for under 0.3 s: at most one look sees it.
    HoldOver(fish->transform()->position(), over, 0.1f);
    EXPECT_TRUE(BlocksInUse().empty()) << "one look is not enough";
    h.Advance(0.5f);
    ASSERT_EQ(BlocksInUse().size(), 1u);
    DD_Ice* block = BlocksInUse().front();
    EXPECT_EQ(block->icedGoods(), fish);
    EXPECT_EQ(fish->transform()->parent(), block->transform());
    EXPECT_FALSE(fish->canTouch);
    EXPECT_TRUE(block->touchOn) << "the finger now holds the block";
    EXPECT_EQ(fish->parentVessel.get(), nullptr);

    h.MoveWorld(0, over + eng::Vector3(-4, 0.5f, 0));
    h.Step(2);
    h.Release(0);
    h.Advance(1.5f);
    ExpectCountsAgree();

    TapAt(block->transform()->position());
    h.Advance(0.5f);
    EXPECT_FALSE(block->gameObject()->activeSelf()) << "broken, back in the pool";
    EXPECT_TRUE(fish->canTouch);
    EXPECT_NE(fish->transform()->parent(), block->transform());
    EXPECT_NEAR(fish->transform()->localScale().x, fish->startScale.x, 0.01f);
    ExpectCountsAgree();
}

// An item dropped into the cold place comes out frozen and falls; a doll is passed on unfrozen.
TEST_F(DragonDenTest, DroppedIntoTheColdPlaceAnItemFreezesButADollDoesNot) {
    auto* drumstick = Get<Goods>("Drumstick");
    CarryTo("Drumstick", Prop("ColdPlace")->position());
    h.Advance(1.5f);
    ASSERT_EQ(BlocksInUse().size(), 1u);
    EXPECT_EQ(BlocksInUse().front()->icedGoods(), drumstick);
    EXPECT_LT(BlocksInUse().front()->transform()->position().y, Prop("ColdPlace")->position().y) << "the block fell";
    ExpectCountsAgree();

    auto* cold = Get<DD_ColdVessel>("ColdPlace");
    auto* doll = FindHelper::FindChild<Character>(
        FindHelper::FindChild(eng::FindObjectOfType<BanShi>()->transform(), "ScrollRange"), "mao");
    ASSERT_NE(doll, nullptr);
    doll->PutInScene(cold->transform()->position() + eng::Vector3(0, 1, 0), nullptr);
    h.Advance(0.5f);
    cold->InVessel(doll);
    h.Advance(1.5f);
    EXPECT_EQ(doll->GetComponentInParent<DD_Ice>(), nullptr);
    EXPECT_EQ(BlocksInUse().size(), 1u);
}

// A large item is shrunk to the block's room; a small one keeps its size.
TEST_F(DragonDenTest, TheIceBlockShrinksLargeItemsOnly) {
    struct Case {
        const char* item;
        float scale;
    };
    // The room is 0.9 x 0.9: the pan (1.0 x 0.5) is shrunk to 0.9, the fish (0.8 x 0.5) is not.
    for (const Case& c : {Case{"Pan", 0.9f}, Case{"Fish", 1.0f}}) {
        DD_Ice* block = Get<DD_ColdVessel>("ColdPlace")->iceGo();
        ASSERT_NE(block, nullptr);
        auto* g = Get<Goods>(c.item);
        block->PutInIce(g);
        EXPECT_NEAR(g->transform()->localScale().x, c.scale, 0.01f) << c.item;
        EXPECT_NEAR(g->transform()->localScale().y, c.scale, 0.01f) << c.item;
        Get<DD_ColdVessel>("ColdPlace")->InitIceGo();
    }
}

// Dropped onto the magma the bone lands within 0.2 s; one fire bat rises to the top and is gone,
// and the bone is thrown away once (it comes back to its place).
TEST_F(DragonDenTest, TheMagmaBurnsAnItemAndAFireBatRises) {
    auto* bone = Get<Goods>("Bone");
    int thrown = 0;
    bone->OnInTrash.Add([&] { ++thrown; });
    const eng::Vector3 start = bone->transform()->position();
    CarryTo("Bone", Prop("MagmaPool")->position());
    h.Advance(DD_MagmaVessel::kMaxLandSeconds + 0.05f);
    EXPECT_EQ(thrown, 1);
    auto bats = room->gameObject()->GetComponentsInChildren<DD_FireBat>();
    ASSERT_EQ(bats.size(), 1u);
    const float y0 = bats.front()->transform()->position().y;
    h.Advance(0.5f);
    EXPECT_NEAR(bats.front()->transform()->position().y, y0 + 0.5f * DD_FireBat::kRiseSpeed, 0.05f);
    h.Advance((DD_FireBat::kTopY - y0) / DD_FireBat::kRiseSpeed);
    EXPECT_FALSE(bats.front()->gameObject()->activeSelf()) << "back in the pool at the top";
    h.Advance(3);
    EXPECT_EQ(thrown, 1);
    EXPECT_NEAR(glm::length(eng::Vector2(bone->transform()->position() - start)), 0, 0.05f) << "back at its place";
    ExpectCountsAgree();
}

// A stone gives the spring its colour: eyes, water, every colour part of the dragon and the tint of
// what floats in the pool (each keeping its own water line).
TEST_F(DragonDenTest, AStoneColoursTheWholeSpring) {
    auto* dragon = Get<DD_SpringDragon>("Spring/SpringDragon");
    auto* pool = Get<DD_SpringWaterVessel>("Spring/Pool");
    auto* fish = Get<Goods>("Fish");
    auto* bone = Get<Goods>("Bone");
    CarryTo("Fish", pool->transform()->position() + eng::Vector3(-1, 0.4f, 0));
    CarryTo("Bone", pool->transform()->position() + eng::Vector3(1, 0.4f, 0));
    h.Advance(2);
    ASSERT_EQ(pool->inGoodsList.size(), 2u);
    const float fishLine = fish->mpb()->GetFloat("_MaskThreshold");
    const float boneLine = bone->mpb()->GetFloat("_MaskThreshold");

    Tap("Spring/Stones/Stone_green");
    const auto green = static_cast<size_t>(DD_SpringDragon::WaterColor::green);
    EXPECT_EQ(dragon->eyeSR->spriteName(), "DragonDen/spring_eyes_green");
    EXPECT_EQ(dragon->waterSR->spriteName(), "DragonDen/spring_water_green");
    EXPECT_EQ(pool->maskColor, dragon->waterColors[green]);
    for (const char* slot : {"quan", "s1", "1", "2", "3", "4", "liu", "s11"})
        EXPECT_EQ(dragon->UAC->GetSlot(slot)->displayIndex(), static_cast<int>(green)) << slot;
    for (auto [g, line] : {std::pair{fish, fishLine}, std::pair{bone, boneLine}}) {
        EXPECT_EQ(g->mpb()->GetColor("_MaskColor"), dragon->waterColors[green]) << g->gameObject()->name();
        EXPECT_FLOAT_EQ(g->mpb()->GetFloat("_MaskThreshold"), line) << g->gameObject()->name();
    }
}

// The lever turns the waterfall off and on; two quick taps end where it began.
TEST_F(DragonDenTest, TheLeverSwitchesTheWaterfall) {
    auto* lever = Get<DD_SpringSwitch>("Spring/Lever");
    eng::GameObject* fall = Prop("Spring/Waterfall")->gameObject();
    eng::Transform* gan = Prop("Spring/Lever/Gan");
    const float on = Z(gan);

    Tap("Spring/Lever");
    h.Advance(DD_SpringSwitch::kTurnSeconds + 0.05f);
    EXPECT_FALSE(lever->isOpened);
    EXPECT_FALSE(fall->activeSelf());
    EXPECT_NEAR(Z(gan), lever->leftRotateZ, 0.01f);

    Tap("Spring/Lever");
    h.Step(2);
    Tap("Spring/Lever");
    h.Step(2);
    Tap("Spring/Lever");
    h.Advance(DD_SpringSwitch::kTurnSeconds + 0.05f);
    EXPECT_TRUE(lever->isOpened);
    EXPECT_TRUE(fall->activeSelf());
    EXPECT_NEAR(Z(gan), on, 0.01f);
}

// A doll in the pool bubbles; lifted out and back within 7 s it keeps its one stream, and 7 s out
// of the water the stream is gone. Leaving the den stops the bubbles at once.
TEST_F(DragonDenTest, ABathingDollBubblesAndItsStreamOutlivesTheBathBySevenSeconds) {
    auto* pool = Get<DD_SpringWaterVessel>("Spring/Pool");
    auto* doll = FindHelper::FindChild<Character>(
        FindHelper::FindChild(eng::FindObjectOfType<BanShi>()->transform(), "ScrollRange"), "mao");
    ASSERT_NE(doll, nullptr);
    Look(pool->transform()->position().x);
    doll->PutInScene(pool->transform()->position() + eng::Vector3(0, 1, 0), nullptr);
    h.Advance(0.5f);
    auto streams = [&] {
        std::vector<eng::ParticleSystem*> out;
        for (eng::Transform* c : doll->transform()->children())
            if (c->gameObject()->name() == "dragBubble" && c->gameObject()->activeSelf())
                out.push_back(c->gameObject()->GetComponent<eng::ParticleSystem>());
        return out;
    };

    pool->InVessel(doll);
    h.Advance(1);
    ASSERT_EQ(streams().size(), 1u);
    eng::ParticleSystem* stream = streams().front();
    EXPECT_FLOAT_EQ(stream->rateOverTime, DD_SpringWaterVessel::kBubbleRate);

    pool->GetOutVessel(doll);
    EXPECT_FLOAT_EQ(stream->rateOverTime, 0);
    h.Advance(3);
    pool->InVessel(doll);
    h.Advance(1);
    ASSERT_EQ(streams().size(), 1u);
    EXPECT_EQ(streams().front(), stream) << "the same stream again";
    EXPECT_FLOAT_EQ(stream->rateOverTime, DD_SpringWaterVessel::kBubbleRate);
    h.Advance(DD_SpringWaterVessel::kStreamAfterBath);
    EXPECT_TRUE(stream->gameObject()->activeSelf()) << "the first leave's disposal was called off";

    pool->GetOutVessel(doll);
    h.Advance(DD_SpringWaterVessel::kStreamAfterBath + 0.1f);
    EXPECT_TRUE(streams().empty());
}

// Three stages: taps one and two crack the wall further, the third breaks it for good (saved), and
// what lay behind can be taken and used.
TEST_F(DragonDenTest, TheWallCracksTapByTapAndBreaksForGood) {
    auto* crystal = Get<ToyCollectInScene>("Wall/Niche/Crystal_Red");
    auto* niche = Get<Vessel>("Wall/Niche");
    auto stage = [&](int i) { return Prop("Wall/Stage" + std::to_string(i))->gameObject()->activeSelf(); };
    h.Step(2);
    ASSERT_FALSE(crystal->canTouch);
    EXPECT_FALSE(niche->this_Coll()->enabled());

    for (int tap = 1; tap <= 2; ++tap) {
        TapAt(Prop("Wall")->position() + eng::Vector3(0, 1, 0));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(stage(i), i == tap) << "tap " << tap << ", stage " << i;
        EXPECT_FALSE(SaveReadInfo::Instance()->DataInfo().unlockDDWall);
    }
    TapAt(Prop("Wall")->position() + eng::Vector3(0, 1, 0));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(stage(i)) << i;
    EXPECT_TRUE(SaveReadInfo::Instance()->DataInfo().unlockDDWall);
    EXPECT_TRUE(Stored().unlockDDWall)
        << "stored at once";
    EXPECT_TRUE(crystal->canTouch);
    EXPECT_TRUE(niche->this_Coll()->enabled());

    Tap("Wall/Niche/Crystal_Red");
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Crystal_Red), LToolStatesEnum::IsUsing) << "collected from behind the wall";
}

class BrokenWallDen : public DragonDenTest {
protected:
    void BeforeEntering() override { SaveReadInfo::Instance()->DataInfo().unlockDDWall = true; }
};

// A wall broken in an earlier game is gone at once, and what lay behind it can be used.
TEST_F(BrokenWallDen, AWallBrokenBeforeIsGoneAtOnce) {
    h.Step(2);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Prop("Wall/Stage" + std::to_string(i))->gameObject()->activeSelf()) << i;
    EXPECT_TRUE(Get<ToyCollectInScene>("Wall/Niche/Crystal_Red")->canTouch);
    EXPECT_TRUE(Get<Vessel>("Wall/Niche")->this_Coll()->enabled());
}

// The mother dragon and her babies as the family prefab lays them out.
class DragonFamilyTest : public DragonDenTest {
protected:
    eng::Armature* MotherAnim() { return Get<eng::Armature>("DragonFamily/Mother/Armature"); }
    bool Active(const std::string& path) { return Prop(path)->gameObject()->activeSelf(); }
    // Looked up where the family prefab puts them: a fed baby moves under its mother.
    DD_LittleDragon* Baby(int i) {
        auto* baby = FindHelper::FindChild<DD_LittleDragon>(Prop("DragonFamily"), "Baby" + std::to_string(i));
        EXPECT_NE(baby, nullptr) << i;
        return baby;
    }
    void Feed(int baby, Goods* food) {
        food->OutVessel(true);
        Baby(baby)->mouthVessel->InVessel(food);
        h.Advance(0.5f);
    }
};

// A fresh den: the mother stands and bristles when tapped (a second tap meanwhile does nothing),
// and the yellow crystal she guards cannot be taken.
TEST_F(DragonFamilyTest, TheMotherStandsGuardAndBristlesOnATap) {
    h.Step(2);
    EXPECT_EQ(MotherAnim()->lastAnimationName(), "hd");
    EXPECT_FALSE(Get<ToyCollectInScene>("DragonFamily/Hoard/Crystal_Yellow")->canTouch);
    EXPECT_FALSE(Active("DragonFamily/Mother/RideSeat"));
    for (int i = 1; i <= 2; ++i) EXPECT_FALSE(Baby(i)->isUnlock) << i;

    Tap("DragonFamily/Mother/MomBtn");
    EXPECT_EQ(MotherAnim()->lastAnimationName(), "shengqi");
    auto* btn = Get<MyCollButton>("DragonFamily/Mother/MomBtn");
    EXPECT_FALSE(btn->canClick) << "a second tap while cross does nothing";
    h.Advance(MotherAnim()->GetAnimationDuration("shengqi") + 0.3f);
    EXPECT_EQ(MotherAnim()->lastAnimationName(), "hd");
    EXPECT_TRUE(btn->canClick);
}

// The meat carried into the first baby's mouth is eaten (hidden at its start place); the baby flies
// to its mother in 2 s and that is saved; fed too, the second baby makes her crouch: her back can
// be ridden and the yellow crystal taken.
TEST_F(DragonFamilyTest, FeedingBothBabiesMakesTheMotherCrouch) {
    auto* meat = Get<Goods>("Meat");
    const eng::Vector3 meatStart = meat->transform()->position();
    CarryTo("Meat", Baby(1)->mouthVessel->transform()->position());
    h.Advance(1);
    EXPECT_FALSE(meat->gameObject()->activeSelf()) << "eaten";
    EXPECT_NEAR(glm::length(meat->transform()->position() - meatStart), 0, 0.01f) << "at its start place";
    EXPECT_TRUE(Baby(1)->isUnlock);
    h.Advance(DD_LittleDragon::kFlySeconds);
    EXPECT_EQ(Baby(1)->transform()->parent(), Prop("DragonFamily/Mother"));
    EXPECT_NEAR(glm::length(Baby(1)->transform()->localPosition() - Baby(1)->backToMomLPos), 0, 0.01f);
    EXPECT_TRUE(Stored().isUnlockDragon1);
    EXPECT_TRUE(Active("DragonFamily/Mother/MomBtn")) << "one baby fed: she still stands";

    Tap("ShelfFlag");
    h.Advance(0.5f);
    Feed(2, Get<Goods>("BoneShelf/Opened/Board/Meat"));
    h.Advance(DD_LittleDragon::kFlySeconds);
    EXPECT_TRUE(SaveReadInfo::Instance()->DataInfo().isUnlockDragon2);
    EXPECT_EQ(MotherAnim()->lastAnimationName(), "dunxia");
    EXPECT_FALSE(Active("DragonFamily/Mother/MomBtn"));
    EXPECT_TRUE(Active("DragonFamily/Mother/Armature/RideSeat")) << "the riding place moves onto her";
    EXPECT_TRUE(Get<ToyCollectInScene>("DragonFamily/Hoard/Crystal_Yellow")->canTouch);
    h.Advance(MotherAnim()->GetAnimationDuration("dunxia") + 0.3f);
    EXPECT_EQ(MotherAnim()->lastAnimationName(), "dunxia_hd");
    EXPECT_FALSE(Active("DragonFamily/Mother/upVessel"));
    EXPECT_TRUE(Active("DragonFamily/Mother/downVessel"));
    ExpectCountsAgree();

    Tap("DragonFamily/Hoard/Crystal_Yellow");
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Crystal_Yellow), LToolStatesEnum::IsUsing) << "collected from her hoard";
}

// A fresh den: each baby's bubble pops up within 3 s and keeps coming back; the first feeding
// shrinks that baby's bubble away for good, while the other baby goes on asking.
TEST_F(DragonFamilyTest, AHungryBabyAsksInItsBubbleUntilItIsFed) {
    auto bubbleScale = [&](int i) { return Baby(i)->hintBubble->localScale().x; };
    h.Advance(3.5f);
    for (int i = 1; i <= 2; ++i) EXPECT_GT(bubbleScale(i), 0.5f) << i;

    Feed(1, Get<Goods>("Meat"));
    h.Advance(HintBubble::kShrinkSeconds);
    EXPECT_NEAR(bubbleScale(1), 0, 0.01f) << "shrunk at the feeding";
    h.Advance(20);
    EXPECT_NEAR(bubbleScale(1), 0, 0.01f) << "and never back";
    EXPECT_TRUE(Baby(2)->bubble().bubbleCoro) << "the other baby still asks";
}

// A quest item handed to a baby is eaten for good: its item is used up and saved, its drag proxy
// is hidden (free again in its pool) and has left the mouth, which is free for the next bite.
TEST_F(DragonFamilyTest, AQuestItemFedToABabyIsUsedUp) {
    LToolStates::Set(LToolsEnum::Flour, LToolStatesEnum::IsUsing);
    eng::GameObject* go = GameObjectPool::Instance()->CreateObject(
        LToolsBar::Instance()->toy.get(), Baby(1)->mouthVessel->transform()->position());
    auto* proxy = go->GetComponent<ToyCollect>();
    ASSERT_NE(proxy, nullptr);
    proxy->ChangeMyTools(LToolsEnum::Flour);

    Feed(1, proxy);
    EXPECT_EQ(Stored().LToolItemInfos[LToolsEnum::Flour], LToolStatesEnum::WasUsed);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_NE(proxy->transform()->parent(), Baby(1)->mouthVessel->transform());
    EXPECT_TRUE(Baby(1)->isUnlock) << "a quest item feeds the baby too";
}

class FedFamilyTest : public DragonFamilyTest {
protected:
    void BeforeEntering() override {
        MyDataInfo& data = SaveReadInfo::Instance()->DataInfo();
        data.isUnlockDragon1 = true;
        data.isUnlockDragon2 = true;
    }
};

// Both babies fed in an earlier game: they start by their mother, who starts crouched.
TEST_F(FedFamilyTest, FedBabiesStartByTheirCrouchedMother) {
    h.Step(2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(Baby(i)->transform()->parent(), Prop("DragonFamily/Mother")) << i;
        EXPECT_NEAR(glm::length(Baby(i)->transform()->localPosition() - Baby(i)->backToMomLPos), 0, 0.01f) << i;
    }
    EXPECT_EQ(MotherAnim()->lastAnimationName(), "dunxia_hd");
    EXPECT_FALSE(Active("DragonFamily/Mother/MomBtn"));
    EXPECT_TRUE(Active("DragonFamily/Mother/Armature/RideSeat"));
    EXPECT_TRUE(Get<ToyCollectInScene>("DragonFamily/Hoard/Crystal_Yellow")->canTouch);
    h.Advance(10);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FALSE(Baby(i)->bubble().bubbleCoro) << "fed babies ask for nothing " << i;
        EXPECT_NEAR(Baby(i)->hintBubble->localScale().x, 0, 0.01f) << i;
    }
}

}  // namespace
