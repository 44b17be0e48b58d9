#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/quest/CF_PourStep.h"

// The seasoning of the steak: poured over the plate, it colours the meat.
class CF_S_Spice : public CF_PourStep {
public:
    CF_S_Spice();

    static void Reflect(eng::FieldTable<CF_S_Spice>& t);

private:
    eng::Bounds2D TargetArea() const override;
    void ShowDishPart() override;
};
