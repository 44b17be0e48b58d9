#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/quest/CF_ScatterStep.h"

// The butter of the apple pie: its pieces jump onto the pie board.
class CF_A_Butter : public CF_ScatterStep {
public:
    CF_A_Butter() : CF_ScatterStep(2, 3) {}

    static void Reflect(eng::FieldTable<CF_A_Butter>& t);

private:
    eng::Bounds2D TargetArea() const override;
    std::vector<eng::Ref<eng::Transform>> Pieces() const override;
};
