#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/interaction/Vessel.h"

// A pole or rope a doll clings to, between its upper end (child 0) and lower end (child 1),
// leaning and reaching up with the hand on the pole's side.
class Vessel_Rope : public Vessel {
public:
    float duration = 0.3f;

    void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) override;

    static void Reflect(eng::FieldTable<Vessel_Rope>& t);
};
