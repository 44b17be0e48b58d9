#include "game/magic/UL_CrystalVessel.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/FindHelper.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Goods.h"
#include "game/kit/LToolStates.h"
#include "game/magic/SpawnStarAbove.h"
#include "game/magic/UL_CrystalSpring.h"

namespace {
constexpr float kScaleSeconds = 0.2f;
}

void UL_CrystalVessel::Reflect(eng::FieldTable<UL_CrystalVessel>& t) { t.Inherit<Vessel>(); }

void UL_CrystalVessel::Awake() {
    const auto tool = LToolStates::ToolOf(Mytitle);
    namesATool = tool.has_value();
    if (tool) toolsEnum = *tool;
}

void UL_CrystalVessel::Start() {
    Vessel::Start();
    if (eng::Transform* crystal = FindHelper::FindChild(transform(), "crystal")) crystalObj.Reset(crystal->gameObject());
    if (!namesATool) {
        eng::Debug::LogError("UL_CrystalVessel " + gameObject()->name() + ": title " + eng::EnumName(Mytitle) +
                             " names no quest item");
        SetVesselCanUse(false);
        if (crystalObj) crystalObj->SetActive(false);
        return;
    }
    onChildAdded.Add(this, [this](Goods* crystal) { ChildAdd(crystal); });
    onChildAddedFin.Add(this, [this](Goods* crystal) { ChildAddFin(crystal); });
    isUnlock = LToolStates::Get(toolsEnum) == LToolStatesEnum::WasUsed;
    SetVesselCanUse(!isUnlock);
    if (crystalObj) crystalObj->SetActive(isUnlock);
}

// The crystal is used up the moment it lands, and neither it nor the socket takes a second touch
// or drop while it settles.
void UL_CrystalVessel::ChildAdd(Goods* crystal) {
    if (isUnlock || !crystal) return;
    crystal->scaleTween.Kill();
    if (transform()->childCount() > 0)
        crystal->scaleTween = eng::DOScale(crystal->transform(), transform()->GetChild(0)->localScale(), kScaleSeconds);
    crystal->SetCanDrag(false);
    SetVesselCanUse(false);
    LToolStates::Set(toolsEnum, LToolStatesEnum::WasUsed);
    isUnlock = true;
}

// The landed proxy goes back to its pool; the socket's own crystal takes its place.
void UL_CrystalVessel::ChildAddFin(Goods* crystal) {
    // At the top of the socket's sprite, its second child.
    if (transform()->childCount() > 1) SpawnStarAbove(transform()->GetChild(1));
    if (crystal) {
        GetOutVessel(crystal);
        GameObjectPool::Instance()->MyDestory(crystal->gameObject());
    }
    if (crystalObj) crystalObj->SetActive(true);
    if (crystalSpring) crystalSpring->Unlock();
}
