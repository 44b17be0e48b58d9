/*
 * A receptor looks up the quest item of its title and, unless that item is already used,
 * subscribes to the arrival of a child. UseUp saves the item as used and closes the vessel, then
 * Settle swaps the arrived object for finishedObj. A used item skips the subscriptions and goes
 * straight to ShowFinished, so the saved state decides which look a visit starts with.
 */
#include "game/kit/LToolVessel.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGlobal.h"
#include "game/kit/LToolStates.h"

void LToolVessel::Reflect(eng::FieldTable<LToolVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("finishedObj", &LToolVessel::finishedObj);
}

void LToolVessel::Start() {
    Vessel::Start();
    const auto tool = LToolStates::ToolOf(Mytitle);
    if (!tool) {
        eng::Debug::LogError("LToolVessel " + gameObject()->name() + ": title " + eng::EnumName(Mytitle) +
                             " names no quest item");
        return;
    }
    if (LToolStates::Get(*tool) == LToolStatesEnum::WasUsed) {
        ShowFinished();
        return;
    }
    if (finishedObj) finishedObj->SetActive(false);
    onChildAdded.Add(this, [this](Goods* item) { UseUp(item); });
    onChildAddedFin.Add(this, [this](Goods* item) { Settle(item); });
}

void LToolVessel::UseUp(Goods* item) {
    const auto tool = LToolStates::ToolOf(Mytitle);
    // A second arrival finds the state already WasUsed and changes nothing, neither the save nor
    // the effect.
    if (!tool || LToolStates::Get(*tool) == LToolStatesEnum::WasUsed) return;
    LToolStates::Set(*tool, LToolStatesEnum::WasUsed);
    if (item) item->SetCanDrag(false);
    SetVesselCanUse(false);
    if (eng::GameObject* effect = MyGlobal::Instance()->StarColor_Effect())
        GameObjectPool::Instance()->CreateObject(effect, transform()->position());
    // With putInEase set, Settle waits for onChildAddedFin instead.
    if (!putInEase) Settle(item);
}

// The landed proxy gives way to the place's own picture of the item, which every later visit and
// a restart show alike.
void LToolVessel::Settle(Goods* item) {
    if (!finishedObj) return;
    ShowFinished();
    if (!item) return;
    GetOutVessel(item);
    GameObjectPool::Instance()->MyDestory(item->gameObject());
}

void LToolVessel::ShowFinished() {
    SetVesselCanUse(false);
    if (finishedObj) finishedObj->SetActive(true);
}
