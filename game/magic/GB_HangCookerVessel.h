#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/Vessel.h"

// The ground base's pot hook: a pot dropped on it hangs by its hanging point ("originPoint"),
// or by its pivot when it has none.
class GB_HangCookerVessel : public Vessel {
public:
    static constexpr float kHangSeconds = 0.2f;

    GB_HangCookerVessel();
    void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) override;

    static void Reflect(eng::FieldTable<GB_HangCookerVessel>& t);
};
