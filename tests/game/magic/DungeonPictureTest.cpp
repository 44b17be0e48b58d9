/*
 * Plays the dungeon's wall picture and wing puzzle by touch and checks the states, active objects
 * and colliders that follow. Open() enters the room and fills the two pointers which the other
 * steps read, so it comes before a press or a drop. States a test wants in place on entry are
 * written with Saved() ahead of it. PressWing() and PlacePiece() finish by advancing the game, so
 * the next press or check finds the last action played out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/magic/DG_PuzzlePic.h"
#include "game/magic/DG_PuzzleVessel.h"
#include "game/magic/DG_WingPuzzle.h"
#include "tests/game/quest/QuestPlay.h"

// The shipped dungeon's wall picture and wing puzzle: the wings pressed in order give a piece, the
// three pieces dragged out of the tool bar complete the picture, which opens the dark room.
namespace {

class DungeonPictureTest : public QuestPlay {
protected:
    void Open() {
        Enter(SceneNameType::Dungeon);
        picture = room->Find("PuzzlePicture")->gameObject()->GetComponent<DG_PuzzlePic>();
        wings = room->Find("WingPuzzle")->gameObject()->GetComponent<DG_WingPuzzle>();
        ASSERT_TRUE(picture && wings);
    }

    // Waits 0.1 s past the release time, so that in a sequence the next press meets wings that are
    // back at rest. A value other than kLeft presses the right wing.
    void PressWing(int wing) {
        const MyCollButton* button = wing == DG_WingPuzzle::kLeft ? wings->lWingBtn.get() : wings->rWingBtn.get();
        h.TapWorld(button->transform()->position());
        h.Advance(DG_WingPuzzle::kReleaseSeconds + 0.1f);
    }

    // The piece must already be in the tool bar, or the slot lookup fails the test. The bar is
    // opened before the slot is measured, because the drag is the difference of two screen
    // positions: the target, converted from world space, minus the slot.
    void PlacePiece(LToolsEnum piece, const char* slotName) {
        OpenBar();
        LToolItem* slot = SlotOf(piece);
        ASSERT_TRUE(slot) << eng::EnumName(piece);
        eng::Transform* target = room->Find(std::string("PuzzlePicture/Picture/") + slotName);
        PressAndMove(slot, h.WorldToScreen(target->position()) - ScreenOf(slot), 10);
        h.Release(0);
        h.Advance(0.8f);
    }

    // The path has to resolve for a hidden object too, since the tests also call this to prove
    // that a slot is switched off.
    bool Shown(const char* path) const { return room->Find(path)->gameObject()->activeSelf(); }

    DG_PuzzlePic* picture = nullptr;
    DG_WingPuzzle* wings = nullptr;
};

constexpr int L = DG_WingPuzzle::kLeft, R = DG_WingPuzzle::kRight;

// The presses are made in order in a freshly opened room; solved is the outcome expected after the
// last one.
struct WingCase {
    std::vector<int> presses;
    bool solved;
};

class WingPressTest : public DungeonPictureTest, public ::testing::WithParamInterface<WingCase> {};

// The checks compare with c.solved instead of expecting true, so an unsolved case also proves that
// the effect stays off, the button's collider stays on and no piece reaches the bar.
TEST_P(WingPressTest, TheWingsAreSolvedOnlyInTheSetOrder) {
    const WingCase& c = GetParam();
    Open();
    for (int wing : c.presses) PressWing(wing);
    EXPECT_EQ(wings->isUnlock, c.solved);
    EXPECT_EQ(wings->finEffect->activeSelf(), c.solved);
    EXPECT_EQ(wings->lWingBtn->GetComponent<eng::Collider2D>()->enabled(), !c.solved) << "solved, the wings take no press";
    h.Advance(DG_WingPuzzle::kPieceGrowSeconds + 0.1f);
    EXPECT_EQ(LToolStates::Get(LToolsEnum::JigsawPuzzle_LU) == LToolStatesEnum::IsUsing, c.solved)
        << "the grown piece flies into the tool bar";
}

// The set order is L, R, R, L. The last case tells two rules apart: if the wrong third L counted
// as a new first press, the final four presses L, R, R, L would solve the puzzle. As that L merely
// clears the progress, R, R, L remains and fails.
INSTANTIATE_TEST_SUITE_P(Presses, WingPressTest,
                         ::testing::Values(WingCase{{L, R, R, L}, true},
                                           // The wrong third press clears the progress without starting a new one.
                                           WingCase{{L, R, L, L, R, R, L}, true},
                                           WingCase{{L, R, L, R, R, L}, false}));

TEST_F(DungeonPictureTest, TheThirdPieceCompletesThePictureAndOpensTheDarkRoom) {
    for (LToolsEnum piece : {LToolsEnum::JigsawPuzzle_LD, LToolsEnum::JigsawPuzzle_LU, LToolsEnum::JigsawPuzzle_RD}) {
        Saved(piece, LToolStatesEnum::IsUsing);
        bar()->PutInBar(piece);
    }
    // The pieces are in the bar before the room opens, and they are placed in a different order
    // (RD, LD, LU) from the one they were put in.
    Open();
    PlacePiece(LToolsEnum::JigsawPuzzle_RD, "SlotRD");
    PlacePiece(LToolsEnum::JigsawPuzzle_LD, "SlotLD");
    EXPECT_EQ(LToolStates::Get(LToolsEnum::JigsawPuzzle_RD), LToolStatesEnum::WasUsed);
    EXPECT_TRUE(Shown("PuzzlePicture/Picture/SlotRD/puzzleItem")) << "a placed piece is drawn in its slot";
    EXPECT_FALSE(picture->picUAC->gameObject()->activeSelf()) << "two pieces do not complete the picture";

    PlacePiece(LToolsEnum::JigsawPuzzle_LU, "SlotLU");
    EXPECT_FALSE(Shown("PuzzlePicture/Picture/SlotLU")) << "the completed picture replaces the slots";
    EXPECT_TRUE(picture->picUAC->gameObject()->activeSelf());
    // From here the waits walk through the opening in order: the animation starts, it ends and the
    // inside appears, the door reaches its open height, and after the darkness delay the door and
    // the dark are switched off.
    h.Advance(DG_PuzzlePic::kPlayDelay);
    EXPECT_EQ(picture->picUAC->lastAnimationName(), "dj");
    h.Advance(1.1f);
    EXPECT_TRUE(picture->insideObj->activeSelf()) << "the picture played: the room opens";
    EXPECT_FALSE(picture->cantInVessel->this_Coll()->enabled());
    h.Advance(DG_PuzzlePic::kOpenSeconds);
    EXPECT_NEAR(picture->darkroomDoor->position().y, DG_PuzzlePic::kDoorOpenWorldY, 1e-3f);
    h.Advance(DG_PuzzlePic::kDarknessDelay + 0.1f);
    EXPECT_FALSE(picture->darkroomDoor->gameObject()->activeSelf());
    EXPECT_FALSE(picture->darkroomLTf->gameObject()->activeSelf());
}

// A saved game with the room opened: open on the first frame, and nothing moves.
TEST_F(DungeonPictureTest, ASavedOpenRoomIsOpenAtOnce) {
    for (LToolsEnum piece : {LToolsEnum::JigsawPuzzle_LD, LToolsEnum::JigsawPuzzle_LU, LToolsEnum::JigsawPuzzle_RD})
        Saved(piece, LToolStatesEnum::WasUsed);
    // No time is advanced between this and the checks, so a room that played its opening again
    // would fail them.
    Open();
    EXPECT_FALSE(Shown("PuzzlePicture/Picture/SlotLD"));
    EXPECT_TRUE(picture->picUAC->gameObject()->activeSelf());
    EXPECT_TRUE(picture->insideObj->activeSelf());
    EXPECT_FALSE(picture->darkroomDoor->gameObject()->activeSelf());
    EXPECT_FALSE(picture->cantInVessel->gameObject()->activeSelf());
    EXPECT_TRUE(wings->isUnlock) << "the wing puzzle is shown solved";
    EXPECT_TRUE(wings->finEffect->activeSelf());
}

}  // namespace
