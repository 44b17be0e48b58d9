#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/quest/CF_PourStep.h"

// The flour bag of the apple pie: poured over the pie board, it leaves a heap of flour there.
class CF_A_Flour : public CF_PourStep {
public:
    CF_A_Flour();

    static void Reflect(eng::FieldTable<CF_A_Flour>& t);

private:
    eng::Bounds2D TargetArea() const override;
    void ShowDishPart() override;
};
