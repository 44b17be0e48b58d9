#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/interaction/Food.h"

// A slice: it never comes back itself (the food it was cut from does) and can carry one more
// slice on its own pile receptor ("PileVessel").
class Food_Cut : public Food {
public:
    bool isPile = false;  // holds a slice or is held by one
    eng::Ref<Vessel> pileVessel;

    void Awake() override;
    bool ClickCutFood() override { return false; }
    void RebuildAndInVessel() override;

    static void Reflect(eng::FieldTable<Food_Cut>& t);
};
