#include "game/magic/DG_PuzzleVessel.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/FindHelper.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGlobal.h"
#include "game/kit/LToolStates.h"
#include "game/magic/DG_PuzzlePic.h"

void DG_PuzzleVessel::Reflect(eng::FieldTable<DG_PuzzleVessel>& t) { t.Inherit<Vessel>(); }

void DG_PuzzleVessel::Start() {
    Vessel::Start();
    const auto tool = LToolStates::ToolOf(Mytitle);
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
    LToolStates::Set(toolsEnum, LToolStatesEnum::WasUsed);
    isUnlock = true;
}

// The landed proxy goes back to its pool; the slot's own drawing of the piece takes its place.
void DG_PuzzleVessel::ChildAddFin(Goods* piece) {
    SpawnStar();
    if (piece) {
        GetOutVessel(piece);
        GameObjectPool::Instance()->MyDestory(piece->gameObject());
    }
    if (puzzleItemObj) puzzleItemObj->SetActive(true);
    if (auto* picture = GetComponentInParent<DG_PuzzlePic>()) picture->DecideUnlockPuzzle();
}

// At the top of the slot's frame sprite, its second child.
void DG_PuzzleVessel::SpawnStar() {
    eng::GameObject* effect = MyGlobal::Instance()->StarColor_Effect();
    if (!effect || transform()->childCount() < 2) return;
    eng::Transform* frame = transform()->GetChild(1);
    eng::Vector3 at = frame->position();
    if (const auto* sprite = frame->gameObject()->GetComponent<eng::SpriteRenderer>()) at.y += sprite->bounds().extents().y;
    GameObjectPool::Instance()->CreateObject(effect, at);
}
