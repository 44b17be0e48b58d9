/*
 * Follows the crown from under the horse through the tool bar to the throne, and checks the throne
 * before, during and after that, as well as when it is loaded from a saved game. Open() must run
 * first, as it finds the throne that the small readers below it look at. ExpectLocked() and
 * ExpectUnlocked() gather those readers into the two resting states, so a played throne and a
 * saved one are held to the same description. The crystal is checked apart from them, since its
 * state depends on the test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/magic/DG_Horse.h"
#include "game/magic/DG_throne.h"
#include "tests/game/quest/QuestPlay.h"

// The shipped dungeon's throne: the crown found under the horse, carried in the tool bar and
// dropped onto the throne, and the throne as a saved game shows it afterwards.
namespace {

class DungeonThroneTest : public QuestPlay {
protected:
    void Open() {
        Enter(SceneNameType::Dungeon);
        throne = room->Find("Throne")->gameObject()->GetComponent<DG_throne>();
        ASSERT_TRUE(throne);
        // Moves the camera along x alone to bring the throne's part of the room into view, then
        // steps one frame before touches are aimed through it.
        eng::Transform* cam = eng::Camera::main()->transform();
        cam->set_position({19.2f, cam->position().y, cam->position().z});
        h.Step(1);
    }

    // Gives -1 when the slot is missing, which matches neither the locked look 0 nor the unlocked
    // look 1, so both expectations fail in that case.
    int Look() const {
        const eng::Slot* slot = throne->pinkToys->GetComponentInChildren<eng::Armature>()->GetSlot(DG_throne::kLookSlot);
        return slot ? slot->displayIndex() : -1;
    }
    bool SeatUsable() const { return throne->chair->this_Coll()->enabled(); }
    bool ReceptorShown() const { return throne->crownVessel->gameObject()->activeSelf(); }
    float BubbleScale() const { return throne->hintBubble->localScale().x; }
    LToolStatesEnum Crown() const { return LToolStates::Get(LToolsEnum::Crown); }
    LToolStatesEnum Crystal() const { return LToolStates::Get(LToolsEnum::Crystal_Blue); }

    void ExpectLocked() {
        EXPECT_EQ(Look(), 0);
        EXPECT_FALSE(SeatUsable()) << "the seat takes no doll before the crown";
        EXPECT_FALSE(throne->pinkToys->canTouch) << "the pink toy cannot be picked up before the crown";
        EXPECT_TRUE(ReceptorShown());
    }

    void ExpectUnlocked() {
        EXPECT_EQ(Crown(), LToolStatesEnum::WasUsed);
        EXPECT_EQ(Look(), 1);
        EXPECT_TRUE(SeatUsable());
        EXPECT_TRUE(throne->pinkToys->canTouch);
        EXPECT_FALSE(ReceptorShown());
    }

    DG_throne* throne = nullptr;
};

TEST_F(DungeonThroneTest, TheCrownFromUnderTheHorseLightsTheThroneAndHandsOutTheBlueCrystal) {
    Open();
    ExpectLocked();
    auto* horse = room->Find("Horse")->gameObject()->GetComponent<DG_Horse>();
    h.TapWorld(horse->transform()->position() + eng::Vector3(0, 0.6f, 0));
    // The horse has to stand before the crown beneath it can be tapped.
    h.Advance(1);
    h.TapWorld(horse->toyCollect->transform()->position());
    h.Step(1);
    EXPECT_EQ(Crown(), LToolStatesEnum::IsUsing) << "the uncovered crown is taken";
    // The crown's state changes within a frame of the tap, but its slot in the bar is looked up
    // after 3 s, once the crown has had time to get there.
    h.Advance(3);
    LToolItem* slot = SlotOf(LToolsEnum::Crown);
    ASSERT_TRUE(slot);

    OpenBar();
    PressAndMove(slot, h.WorldToScreen(throne->crownVessel->transform()->position()) - ScreenOf(slot), 10);
    h.Release(0);
    // One frame after the release the crown is already recorded as used, though it has yet to
    // land. The crystal's state separates the two moments: still ToUse here, changed after the 1.5
    // s that let the crown land.
    h.Step(1);
    EXPECT_EQ(Crown(), LToolStatesEnum::WasUsed) << "stored as soon as the crown is taken in";
    EXPECT_NE(StoredRecord().find("\"Crown\":3"), std::string::npos) << StoredRecord();
    EXPECT_EQ(Crystal(), LToolStatesEnum::ToUse) << "the crystal waits for the crown to land";
    h.Advance(1.5f);
    ExpectUnlocked();
    EXPECT_NE(Crystal(), LToolStatesEnum::ToUse) << "the landed crown hands out the blue crystal";
    EXPECT_NE(StoredRecord().find("\"Crystal_Blue\":2"), std::string::npos) << StoredRecord();

    const eng::Vector3 streamStart = throne->colorTfs[0]->localPosition();
    h.Advance(1);
    EXPECT_GT(throne->colorTfs[0]->localPosition().y, streamStart.y) << "the coloured streams rise";
}

TEST_F(DungeonThroneTest, UntilTheCrownComesTheBubbleComesAndGoesAndShrinksWhenThePlaceIsLeft) {
    Open();
    // Hidden for at most 3.3 s between two showings, so within 4 s it has popped up.
    float largest = 0;
    // The bubble's timing varies, so the test keeps the largest scale out of 40 samples 0.1 s
    // apart instead of looking at one fixed moment.
    for (int i = 0; i < 40; ++i) {
        h.Advance(0.1f);
        largest = std::max(largest, BubbleScale());
    }
    EXPECT_GT(largest, 0.85f);
    throne->gameObject()->SetActive(false);
    h.Advance(HintBubble::kShrinkSeconds + 0.05f);
    EXPECT_NEAR(BubbleScale(), 0, 1e-3f) << "switched off, the bubble shrinks away";
    // 12 s is more than three times the longest hidden gap of 3.3 s, so a cycle still running
    // would have had time to show the bubble again.
    h.Advance(12);
    EXPECT_NEAR(BubbleScale(), 0, 1e-3f) << "and the cycle does not come back by itself";
}

// A saved game with the crown used: the throne is lit from the first frame, the streams rise
// without end, the bubble never shows and the crystal object stays hidden.
TEST_F(DungeonThroneTest, ASavedCrownShowsTheFinishedThroneFromTheStart) {
    // Both states are written before the room opens, because the throne is expected to be finished
    // on entry without a crown being dropped.
    Saved(LToolsEnum::Crown, LToolStatesEnum::WasUsed);
    Saved(LToolsEnum::Crystal_Blue, LToolStatesEnum::IsUsing);
    Open();
    ExpectUnlocked();
    EXPECT_FALSE(throne->blueCrystal_ToyColl->gameObject()->activeSelf());
    // One pass of 3 s, sampled: the stream climbs linearly to its top and starts again once.
    eng::Transform* stream = throne->colorTfs[0].get();
    // Sampling may begin anywhere in a pass. If it begins 1 s in, y rises for about 2 s, drops
    // once to the bottom and climbs for the last second. A drop between samples counts as a
    // restart, so 3 s of sampling must see exactly one and pass close to both ends.
    float previous = stream->localPosition().y, lowest = previous, highest = previous;
    int restarts = 0;
    for (int i = 0; i < 30; ++i) {
        h.Advance(0.1f);
        const float y = stream->localPosition().y;
        if (y < previous) ++restarts;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        previous = y;
    }
    EXPECT_EQ(restarts, 1);
    EXPECT_LT(lowest, 0.1f);
    EXPECT_GT(highest, DG_throne::kStreamEnd.y - 0.1f);
    // Long enough for the bubble to have appeared if its cycle were running, as its longest gap is
    // 3.3 s.
    h.Advance(10);
    EXPECT_FLOAT_EQ(BubbleScale(), 0);
}

}  // namespace
