#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/quest/CF_PourStep.h"

// The sugar jar of the apple pie: poured over the pie board, it leaves a heap of sugar there.
class CF_A_Sugar : public CF_PourStep {
public:
    CF_A_Sugar();

    static void Reflect(eng::FieldTable<CF_A_Sugar>& t);

private:
    eng::Bounds2D TargetArea() const override;
    void ShowDishPart() override;
};
