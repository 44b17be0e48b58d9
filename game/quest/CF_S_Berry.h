#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/quest/CF_ScatterStep.h"

// The berries of the steak: they jump onto the meat one by one.
class CF_S_Berry : public CF_ScatterStep {
public:
    CF_S_Berry() : CF_ScatterStep(1.5f, 2) {}

    static void Reflect(eng::FieldTable<CF_S_Berry>& t);

private:
    eng::Bounds2D TargetArea() const override;
    std::vector<eng::Ref<eng::Transform>> Pieces() const override;
};
