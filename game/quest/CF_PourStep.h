#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"
#include "game/quest/CF_PutStep.h"

// A bag or jar that pours: it moves over the dish, tilts, shows its pouring particles (its first
// child) while the dish part appears over 2 s, tilts back, leaves up and to the right and is done.
class CF_PourStep : public CF_PutStep {
public:
    static constexpr float kGrowSeconds = 2;

    eng::Vector3 endLPos{0.846f, 3.816f, -1.31f};
    eng::Vector3 endLEulue{0, 0, 32.439f};

    static void Reflect(eng::FieldTable<CF_PourStep>& t);

protected:
    using CF_PutStep::CF_PutStep;

    // Starts the dish part's growth or fade-in over kGrowSeconds.
    virtual void ShowDishPart() = 0;
    static void GrowIn(eng::Transform* heap);
    static void FadeIn(eng::SpriteRenderer* part);

private:
    void PutOwn() override { StartCoroutine(Pour()); }
    eng::Routine Pour();
};
