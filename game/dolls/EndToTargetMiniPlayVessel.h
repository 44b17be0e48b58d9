#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/dolls/MiniPlayVessel.h"

// A zone surface that passes what lands on it on to another receptor.
class EndToTargetMiniPlayVessel : public MiniPlayVessel {
public:
    eng::Ref<Vessel> targetVessel;

    EndToTargetMiniPlayVessel() { putInEase.reset(); }
    void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) override;

    static void Reflect(eng::FieldTable<EndToTargetMiniPlayVessel>& t);
};
