#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/RoutineHandle.h"
#include "game/interaction/Vessel.h"

// The litter box: a pet put in takes its litter pose and, a second later, leaves droppings where
// the box's first child marks, up to two heaps (the box's children are counted: the marker, the
// pet and the droppings). The shovel finds the heaps by their name.
class PetVessel : public Vessel {
public:
    static constexpr const char* kDroppingsName = "tuotuo";
    static constexpr const char* kLitterSlot = "10maosai";
    static constexpr float kDroppingsAfter = 1;
    // Children the box may hold when a pet comes in for it still to leave droppings.
    static constexpr int kMaxChildrenForDroppings = 3;

    eng::Ref<eng::GameObject> tuotuo;
    bool ishave = false;

    PetVessel();
    void Start() override;

    static void Reflect(eng::FieldTable<PetVessel>& t);

private:
    void PetIn(Goods* pet);
    void PetOut(Goods* pet);
    void LeaveDroppings();

    eng::RoutineHandle droppings_;
};
