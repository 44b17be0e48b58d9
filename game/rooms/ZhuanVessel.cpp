/*
 * Finds the manager among its parents once at Start, then reads its own sibling index afresh at
 * each added item, so reordering receptors changes their tiles.
 */
#include "game/rooms/ZhuanVessel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"

void ZhuanVessel::Start() {
    Vessel::Start();
    zhuanManager.Reset(GetComponentInParent<ZhuanManager>());
    onChildAdded.Add(this, [this](Goods*) {
        if (zhuanManager) zhuanManager->Changecolor(transform()->GetSiblingIndex());
    });
}

void ZhuanVessel::Reflect(eng::FieldTable<ZhuanVessel>& t) { t.Inherit<Vessel>(); }
