/*
 * Keeps the item's own receptor shut from each arming until the touch that finds it armed, and
 * opens it before the base class handles that touch.
 */
#include "game/quest/DD_FishTreasureItem_Vessel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"

void DD_FishTreasureItem_Vessel::Reflect(eng::FieldTable<DD_FishTreasureItem_Vessel>& t) {
    t.Inherit<DD_FishTreasureItem>();
}

void DD_FishTreasureItem_Vessel::Arm() {
    if (!childVessel) childVessel.Reset(GetComponentInChildren<Vessel>(true));
    if (childVessel) childVessel->SetVesselCanUse(false);
    DD_FishTreasureItem::Arm();
}

void DD_FishTreasureItem_Vessel::MouseDown() {
    if (armed() && childVessel) childVessel->SetVesselCanUse(true);
    DD_FishTreasureItem::MouseDown();
}
