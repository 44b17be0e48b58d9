/*
 * Each test opens the elves' hole, finds its parts by their path in the room, touches them as a
 * player would and lets game time run before reading fields, active flags and animation names. One
 * fixture opens the place as it stands, while the other marks the door as open in the save record
 * first. Waits are chosen to fall inside or just past an animation, so the order and length of
 * taps and waits matter. The save record and the collect event are singletons shared with the
 * game, and the tests read results through them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "game/dolls/Character.h"
#include "game/framework/MyEvent.h"
#include "game/framework/SaveReadInfo.h"
#include "game/magic/EH_HoleDoor.h"
#include "game/magic/EH_LightScale.h"
#include "game/magic/EH_Mushroom.h"
#include "game/magic/EH_NiMushroom.h"
#include "game/magic/EH_QiuQian.h"
#include "tests/game/magic/MagicPlace.h"

// The shipped elves' hole: the gem door, the mushrooms, the lights and the swing, by touch.
namespace {

class ElvesHoleTest : public MagicPlace {
protected:
    void SetUp() override { Open(SceneNameType::ElvesHole); }

    // Takes indexes into gemItems. The pause follows the last gem too, so callers see the door 0.2
    // s after the final press.
    void PressGems(EH_HoleDoor* door, const std::vector<int>& gems) {
        for (int g : gems) {
            Tap(door->gemItems[static_cast<size_t>(g)]->transform());
            h.Advance(0.2f);
        }
    }
};

TEST_F(ElvesHoleTest, GemsPressedInTheHintsOrderOpenTheDoorForGood) {
    auto* door = Part<EH_HoleDoor>("HoleDoor/Door");
    ASSERT_TRUE(door);
    ASSERT_EQ(door->rightClickIndex, (std::vector<int>{2, 0, 1}));
    std::vector<LToolsEnum> raised;
    MyEvent::Instance()->UpdateShow_ToyCollInScene.Add([&](LToolsEnum item) { raised.push_back(item); });

    // The order is 2, 0, 1: gem 2 fits the first place and moves nowIndex to 1, then gem 1 comes
    // where 0 is due and sets it back to 0.
    PressGems(door, {2, 1});
    EXPECT_EQ(door->nowIndex, 0) << "a gem out of turn starts the order again";
    for (const auto& gem : door->gemItems) {
        EXPECT_FALSE(gem->effectObj->activeSelf());
        EXPECT_TRUE(gem->gemCanClick);
    }

    PressGems(door, {2, 2});
    EXPECT_EQ(door->nowIndex, 1) << "a gem already pressed in turn takes no further press";
    EXPECT_TRUE(door->gemItems[2]->effectObj->activeSelf());
    // The ignored second press did not reset the order, so 0 and then 1 still complete it.
    PressGems(door, {0});
    PressGems(door, {1});
    const MyDataInfo& data = SaveReadInfo::Instance()->DataInfo();
    EXPECT_TRUE(data.unlockEhHoleDoor);
    EXPECT_EQ(data.LToolItemInfos.at(LToolsEnum::Patchment), LToolStatesEnum::WasUsed);
    // The listener was added before the first press, so comparing the whole list also shows that
    // the failed attempt raised nothing and the opening raised the item just once.
    EXPECT_EQ(raised, std::vector<LToolsEnum>{LToolsEnum::Patchment});
    eng::GameObject* inside = Part("HoleDoor/InHoleStuff")->gameObject();
    EXPECT_FALSE(inside->activeSelf()) << "the contents show a second after the burst";
    h.Advance(3.1f);
    EXPECT_TRUE(inside->activeSelf());
    EXPECT_FALSE(door->gameObject()->activeSelf());
    EXPECT_NEAR(door->transform()->position().y, EH_HoleDoor::kOpenWorldY, 1e-3f);
}

// A save record with the door open: the next dungeon built shows the hole open on its first frame.
class ElvesHoleOpenedTest : public MagicPlace {
protected:
    // The record has to be changed before Open builds the hole. That is why this fixture does not
    // extend ElvesHoleTest, whose SetUp opens the place straight away.
    void SetUp() override {
        RegisterGameComponents();
        SaveReadInfo::Instance()->DataInfo().unlockEhHoleDoor = true;
        Open(SceneNameType::ElvesHole);
    }
};

TEST_F(ElvesHoleOpenedTest, TheDoorIsGoneAndTheContentsShownAtOnce) {
    EXPECT_FALSE(Part("HoleDoor/Door")->gameObject()->activeSelf());
    EXPECT_TRUE(Part("HoleDoor/InHoleStuff")->gameObject()->activeSelf());
}

TEST_F(ElvesHoleTest, MushroomsBounceAndOpenAndTakeNoTapWhileTheyMove) {
    auto* bouncy = Part<EH_Mushroom>("Mushroom");
    ASSERT_TRUE(bouncy);
    Tap(bouncy->transform());
    EXPECT_FALSE(bouncy->canClick);
    h.Advance(0.6f);
    EXPECT_TRUE(bouncy->canClick);
    EXPECT_NEAR(bouncy->transform()->localScale().y, 1, 1e-3f);

    auto* opening = Part<EH_NiMushroom>("NiMushroom");
    ASSERT_TRUE(opening && opening->UAC);
    EXPECT_FALSE(opening->UAC->gameObject()->activeSelf());
    Tap(opening->transform());
    // From the tap, "zhang" plays first, "dj" is on by 0.6 s, and by about 1.4 s the mushroom
    // idles in "hd" and takes taps again.
    EXPECT_TRUE(opening->UAC->gameObject()->activeSelf());
    EXPECT_EQ(opening->UAC->lastAnimationName(), "zhang");
    h.Advance(0.6f);
    EXPECT_EQ(opening->UAC->lastAnimationName(), "dj");
    Tap(opening->transform());
    EXPECT_TRUE(opening->isShow) << "a tap during the flourish is ignored";
    h.Advance(0.8f);
    EXPECT_EQ(opening->UAC->lastAnimationName(), "hd");
    EXPECT_TRUE(opening->canClick);

    Tap(opening->transform());
    EXPECT_FALSE(opening->isShow);
    EXPECT_FALSE(opening->canClick);
    h.Advance(0.7f);
    EXPECT_FALSE(opening->UAC->gameObject()->activeSelf()) << "closed, the open mushroom is hidden";
    EXPECT_TRUE(opening->canClick);
}

TEST_F(ElvesHoleTest, LightsPulseAtTheirOwnPaceWhileShown) {
    auto* light = Part<EH_LightScale>("GlowLight0");
    ASSERT_TRUE(light);
    eng::Transform* glow = light->transform()->Find("light");
    float largest = 0;
    for (int i = 0; i < 40; ++i) {
        h.Advance(0.05f);
        largest = std::max(largest, glow->localScale().x);
    }
    // The peak is sampled every 0.05 s for 2 s and may fall between two samples, hence the wide
    // tolerance.
    EXPECT_NEAR(largest, light->endLightScale, 0.2f);
    light->gameObject()->SetActive(false);
    EXPECT_NEAR(glow->localScale().x, 1, 1e-3f) << "hidden, the pulse is back at its start";
}

TEST_F(ElvesHoleTest, ASeatedDollSwingsWithTheBoardAndStopsAtItsStartWhenTakenOff) {
    auto* swing = Part<EH_QiuQian>("Swing/Seat");
    ASSERT_TRUE(swing && swing->UAC);
    ASSERT_EQ(swing->itemCount, 1) << "the fox starts on the swing";
    Goods* doll = swing->GetComponentInChildren<Character>();
    ASSERT_TRUE(doll);
    float widest = 0;
    for (int i = 0; i < 40; ++i) {
        h.Advance(0.05f);
        const eng::Vector3 board = swing->UAC->GetBone("di1")->worldPosition();
        ASSERT_NEAR(swing->transform()->position().x, board.x, 0.05f);
        ASSERT_NEAR(swing->transform()->position().y, board.y, 0.05f);
        // The widest sideways offset rules out a match between a seat and a board that both stand
        // still.
        widest = std::max(widest, std::abs(swing->transform()->localPosition().x - swing->startLPos.x));
    }
    EXPECT_GT(widest, 0.5f) << "the seat swings with the board";

    LookAt(swing->transform()->position().x);
    Carry(doll->transform()->position() + eng::Vector3(0, 0.5f, 0), {swing->transform()->position().x + 4, -2, 0});
    h.Step(1);
    EXPECT_EQ(swing->itemCount, 0);
    EXPECT_NEAR(glm::distance(swing->transform()->localPosition(), swing->startLPos), 0, 1e-4f);
    // Checked again a second later, so a swing that started up again without its doll would be
    // caught.
    h.Advance(1);
    EXPECT_NEAR(glm::distance(swing->transform()->localPosition(), swing->startLPos), 0, 1e-4f);
}

}  // namespace
