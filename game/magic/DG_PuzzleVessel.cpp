/*
 * Handles a piece in two steps driven by the base class's events: ChildAdd locks the slot and
 * records the piece as used, and ChildAddFin, after the landing, swaps in the slot's own drawing
 * and has the parent picture check for completion. Start needs a title that maps to a tool; it
 * then restores a filled or an open slot from the saved state.
 */
#include "game/magic/DG_PuzzleVessel.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "game/framework/FindHelper.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Goods.h"
#include "game/kit/LToolStates.h"
#include "game/magic/DG_PuzzlePic.h"
#include "game/magic/SpawnStarAbove.h"

void DG_PuzzleVessel::Reflect(eng::FieldTable<DG_PuzzleVessel>& t) { t.Inherit<Vessel>(); }

void DG_PuzzleVessel::Start() {
    Vessel::Start();
    const auto tool = LToolStates::ToolOf(Mytitle);
    // Without a tool there is no state to read or write, so the slot is closed and gets no
    // listeners.
    if (!tool) {
        eng::Debug::LogError("DG_PuzzleVessel " + gameObject()->name() + ": title " + eng::EnumName(Mytitle) +
                             " names no quest item");
        SetVesselCanUse(false);
        return;
    }
    toolsEnum = *tool;
    if (eng::Transform* item = FindHelper::FindChild(transform(), "puzzleItem")) puzzleItemObj.Reset(item->gameObject());
    onChildAdded.Add(this, [this](Goods* piece) { ChildAdd(piece); });
    onChildAddedFin.Add(this, [this](Goods* piece) { ChildAddFin(piece); });
    isUnlock = LToolStates::Get(toolsEnum) == LToolStatesEnum::WasUsed;
    SetVesselCanUse(!isUnlock);
    if (puzzleItemObj) puzzleItemObj->SetActive(isUnlock);
}

void DG_PuzzleVessel::ChildAdd(Goods* piece) {
    if (isUnlock) return;
    if (piece) piece->SetCanDrag(false);
    SetVesselCanUse(false);
    // Recorded before the landing, because DecideUnlockPuzzle reads this state when ChildAddFin
    // calls it.
    LToolStates::Set(toolsEnum, LToolStatesEnum::WasUsed);
    isUnlock = true;
}

// The landed proxy goes back to its pool; the slot's own drawing of the piece takes its place.
void DG_PuzzleVessel::ChildAddFin(Goods* piece) {
    // At the top of the slot's frame sprite, its second child.
    if (transform()->childCount() > 1) SpawnStarAbove(transform()->GetChild(1));
    if (piece) {
        // Taken out of the slot before it goes to the pool, which may hand the same object out
        // again.
        GetOutVessel(piece);
        GameObjectPool::Instance()->MyDestory(piece->gameObject());
    }
    if (puzzleItemObj) puzzleItemObj->SetActive(true);
    if (auto* picture = GetComponentInParent<DG_PuzzlePic>()) picture->DecideUnlockPuzzle();
}

