#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/quest/CF_PutStep.h"

// The raw steak: it jumps from its corner onto the plate, grows to full size on the way, and stays
// there with its shadow for the rest of the recipe.
class CF_S_Meat : public CF_PutStep {
public:
    static constexpr float kGrowSeconds = 0.5f;

    eng::Ref<eng::SpriteRenderer> shadowSR;
    eng::Vector3 endLPos{0, 0, 0};

    CF_S_Meat() : CF_PutStep(2.5f, 2) {}

    static void Reflect(eng::FieldTable<CF_S_Meat>& t);

private:
    eng::Bounds2D TargetArea() const override;
    void PutOwn() override { PutMeat(); }
    void PutMeat();
};
