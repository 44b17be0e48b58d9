#pragma once
#include "engine/core/FieldTable.h"
#include "game/interaction/Vessel.h"

// The dungeon's weapon rack: it takes only a weapon, an item with a direct child "rackPoint", and
// hangs it by that point on its hook (its first child).
class DG_WeaponRackVessel : public Vessel {
public:
    static constexpr float kHangTime = 0.3f;

    DG_WeaponRackVessel() { pointCount = 1; }
    bool CanInVessel(Goods* inGoods) override;
    void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) override;

    static void Reflect(eng::FieldTable<DG_WeaponRackVessel>& t) { t.Inherit<Vessel>(); }
};
