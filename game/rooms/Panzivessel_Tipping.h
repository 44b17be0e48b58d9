#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/Vessel.h"

// The tipping receptor: whatever is put on it tips it over onto its side, a quarter turn, and it
// stays that way. (Its file name differs from the class's so that it cannot be mistaken for the
// plate receptor's on a file system that ignores case.)
class Panzivessel : public Vessel {
public:
    static constexpr float kTipZ = 90;
    static constexpr float kTipSeconds = 0.3f;

    void InVessel(Goods* inGoods, const eng::Vector3& dropPos) override;
    using Vessel::InVessel;

    static void Reflect(eng::FieldTable<Panzivessel>& t);
};
