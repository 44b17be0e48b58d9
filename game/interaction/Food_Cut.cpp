/*
 * Keeps the isPile marks of stacked slices in step and brings a whole pile back together. Awake
 * finds the pile receptor and subscribes to its add and remove events; RebuildAndInVessel first
 * sends back what lies on the slice, then the slice itself.
 */
#include "game/interaction/Food_Cut.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/Vessel.h"

void Food_Cut::Reflect(eng::FieldTable<Food_Cut>& t) {
    t.Inherit<Food>();
    t.Field("pileVessel", &Food_Cut::pileVessel);
}

void Food_Cut::Awake() {
    Food::Awake();
    if (!pileVessel)
        if (eng::Transform* pile = transform()->Find("PileVessel")) pileVessel.Reset(pile->gameObject()->GetComponent<Vessel>());
    if (!pileVessel) return;
    pileVessel->onChildAdded.Add(this, [this](Goods* added) {
        isPile = true;
        if (auto* slice = dynamic_cast<Food_Cut*>(added)) slice->isPile = true;
    });
    pileVessel->onChildRemoved.Add(this, [this](Goods* removed) {
        // The carrier stays marked while its receptor still counts an item, whereas the slice
        // taken off loses its mark either way.
        if (pileVessel && pileVessel->itemCount <= 0) isPile = false;
        if (auto* slice = dynamic_cast<Food_Cut*>(removed)) slice->isPile = false;
    });
}

void Food_Cut::RebuildAndInVessel() {
    // Top slices first; bounded by the count at the start so data that miscounts cannot loop.
    if (Vessel* pile = pileVessel.get()) {
        for (int left = pile->itemCount; left > 0 && pile->itemCount > 0; --left) {
            // Children below pointCount outline the surface, so with two points the first held
            // item is child 2.
            const int index = pile->pointCount;
            if (index < 0 || index >= pile->transform()->childCount()) break;
            Food* top = pile->transform()->GetChild(index)->gameObject()->GetComponent<Food>();
            if (!top) break;
            top->RebuildAndInVessel();
        }
    }
    Food::RebuildAndInVessel();
}
