#include "game/magic/DG_Bridge.h"

#include "game/interaction/Goods.h"

void DG_Bridge::Start() {
    if (downBridge) bridgeVessel.Reset(downBridge->GetComponentInChildren<Vessel>(true));
    if (crankBtn) crankBtn->OnPressClick.Add(this, [this] { CrankBtnClick(); });
    ShowBridge();
}

void DG_Bridge::CrankBtnClick() {
    isBridgeUp = !isBridgeUp;
    if (crank) crank->TurnCrank(2);
    if (isBridgeUp) DropItemsOnBridge();
    ShowBridge();
}

void DG_Bridge::ShowBridge() {
    if (downBridge) downBridge->SetActive(!isBridgeUp);
    if (upBridge) upBridge->SetActive(isBridgeUp);
}

void DG_Bridge::DropItemsOnBridge() {
    if (!bridgeVessel) return;
    // Only what the bridge itself holds: an item in a doll's hand or on another item goes with it.
    std::vector<eng::Ref<Goods>> lying;
    for (Goods* g : bridgeVessel->gameObject()->GetComponentsInChildren<Goods>())
        if (g->parentVessel == bridgeVessel) lying.emplace_back(g);
    for (const eng::Ref<Goods>& g : lying) {
        if (!g) continue;
        // Keeping the history lets the drop search pass the bridge it has just left.
        g->OutVessel(false);
        g->HitVessel();
    }
}

void DG_Bridge::Reflect(eng::FieldTable<DG_Bridge>& t) {
    t.Field("crankBtn", &DG_Bridge::crankBtn)
        .Field("crank", &DG_Bridge::crank)
        .Field("downBridge", &DG_Bridge::downBridge)
        .Field("upBridge", &DG_Bridge::upBridge)
        .Field("isBridgeUp", &DG_Bridge::isBridgeUp);
}
