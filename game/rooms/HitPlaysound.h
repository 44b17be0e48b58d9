#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/Toys.h"

// A ball that bounces with a sound wherever its drop search runs.
class HitPlaysound : public Toys {
public:
    using Toys::HitVessel;
    void HitVessel() override;

    static void Reflect(eng::FieldTable<HitPlaysound>& t);
};
