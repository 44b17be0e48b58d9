#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/interaction/Vessel.h"
#include "game/quest/DD_FishTreasureItem.h"

// A treasure that holds things itself: its own receptor stays shut while it lies in the box.
class DD_FishTreasureItem_Vessel : public DD_FishTreasureItem {
public:
    eng::Ref<Vessel> childVessel;

    void Arm() override;
    void MouseDown() override;

    static void Reflect(eng::FieldTable<DD_FishTreasureItem_Vessel>& t);
};
