#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "game/interaction/Vessel.h"

// A receptor that hands what lands on it to another receptor (a chute into a box). When the target
// refuses, the item searches again (isReInVessel, never landing here again) or falls.
class EndToTargetVessel : public Vessel {
public:
    eng::Ref<Vessel> targetVessel;
    bool isReInVessel = false;

    EndToTargetVessel() { putInEase.reset(); }
    void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) override;

    static void Reflect(eng::FieldTable<EndToTargetVessel>& t);
};
