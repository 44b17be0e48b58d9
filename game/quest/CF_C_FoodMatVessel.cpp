/*
 * Keeps one ingredient place in step with its saved tool state. Start maps the title to a tool,
 * reads whether that tool was used, and either shows the picture or opens the place for a drop. A
 * drop reaches Laid, which saves the state, takes the item away and raises onUnlock for whoever
 * waits on the place.
 */
#include "game/quest/CF_C_FoodMatVessel.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGlobal.h"
#include "game/kit/LToolStates.h"

void CF_C_FoodMatVessel::Reflect(eng::FieldTable<CF_C_FoodMatVessel>& t) { t.Inherit<Vessel_PRS>(); }

void CF_C_FoodMatVessel::Start() {
    Vessel_PRS::Start();
    if (transform()->childCount() > 0) foodMat.Reset(transform()->GetChild(0)->gameObject());
    const auto tool = LToolStates::ToolOf(Mytitle);
    if (!tool) {
        eng::Debug::LogError("CF_C_FoodMatVessel " + gameObject()->name() + ": title " + eng::EnumName(Mytitle) +
                             " names no quest item; the board does not wait for it");
        // hasIngredient_ stays false and no handler is attached, so this place can never become
        // laid.
        SetVesselCanUse(false);
        return;
    }
    hasIngredient_ = true;
    toolsEnum = *tool;
    onChildAddedFin.Add(this, [this](Goods* item) { Laid(item); });
    isUnlock = LToolStates::Get(toolsEnum) == LToolStatesEnum::WasUsed;
    if (foodMat) foodMat->SetActive(isUnlock);
    SetVesselCanUse(!isUnlock);
}

// The carried stand-in goes back to the tool bar's pool and the place shows its own picture of the
// ingredient, the same that every later visit shows.
void CF_C_FoodMatVessel::Laid(Goods* item) {
    // The flag is set before the item is taken out, so a repeated call does nothing: one save, one
    // star and one onUnlock for each place.
    if (isUnlock) return;
    isUnlock = true;
    LToolStates::Set(toolsEnum, LToolStatesEnum::WasUsed);
    SetVesselCanUse(false);
    if (item) {
        item->set_ThisSortingOrder(0);
        item->SetCanDrag(false);
        GetOutVessel(item);
        GameObjectPool::Instance()->MyDestory(item->gameObject());
    }
    if (foodMat) foodMat->SetActive(true);
    if (const eng::GameObject* star = MyGlobal::Instance()->UnlockStarEffect())
        GameObjectPool::Instance()->CreateObject(star, transform()->position(), transform());
    onUnlock.Invoke();
}
