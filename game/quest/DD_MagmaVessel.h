#pragma once
#include "engine/core/FieldTableFwd.h"
#include <string>

#include "game/interaction/Vessel.h"

// The dragon den's magma pool: an item dropped in lands on the magma, a puff of smoke and a fire
// bat rise from it, and it is thrown away as by the trash.
class DD_MagmaVessel : public Vessel {
public:
    static constexpr float kLandSpeed = 5;
    static constexpr float kMaxLandSeconds = 0.2f;

    std::string fireBat;  // the bat template resource, with a DD_FireBat

    void Start() override;
    void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) override;

    static void Reflect(eng::FieldTable<DD_MagmaVessel>& t);

private:
    void Burn(Goods* g);
};
