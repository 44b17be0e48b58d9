#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/quest/CF_CarryStep.h"

// The garnish shaker of the steak: held over the plate it sprinkles, and the garnish grows on the
// meat until it is full size; particles fall only while it is held.
class CF_S_Cai : public CF_CarryStep {
public:
    float speed = 0.4f;

    void OnTouchDrag() override;

    static void Reflect(eng::FieldTable<CF_S_Cai>& t);

private:
    void SetUp() override;
    void MouseDown() override;
    void MouseUp() override;
    void SetRate(float rate);

    eng::Ref<eng::ParticleSystem> par;
    float rateOverTime = 0;
    eng::Ref<eng::Transform> caiTf;
};
