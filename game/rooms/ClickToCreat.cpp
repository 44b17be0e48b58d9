/*
 * Answers each touch down by creating an item, moving the decoration onto it if there is one, and
 * only then handing it over.
 */
#include "game/rooms/ClickToCreat.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/Goods.h"

void ClickToCreat::StartSpawner() {
    MyOnTouchDown.Add(this, [this] {
        Goods* item = CreateItem();
        if (!item) return;
        CarryDecoration(item);
        HandOver(item);
    });
}

void ClickToCreat::CarryDecoration(Goods* item) {
    if (transform()->childCount() == 0) return;
    eng::Transform* shown = transform()->GetChild(0);
    eng::Transform* holder = item->transform()->childCount() > 0 ? item->transform()->GetChild(0) : nullptr;
    // Taking the decoration leaves one child under shown, so the count of 2 fails for later items.
    // The item must have a first child with a child of its own, whose local position the
    // decoration takes.
    if (shown->childCount() != 2 || !holder || holder->childCount() == 0) return;
    const eng::Vector3 at = holder->GetChild(0)->localPosition();
    eng::Transform* decoration = shown->GetChild(1);
    decoration->SetParent(holder, false);
    decoration->set_localPosition(at);
}

void ClickToCreat::Reflect(eng::FieldTable<ClickToCreat>& t) { t.Inherit<DragToCreateSth>(); }
