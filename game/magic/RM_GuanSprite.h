#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/interaction/Toys.h"

// The toy jar of the ruins: a tap makes the creature inside peek out and duck back.
class RM_GuanSprite : public Toys {
public:
    static constexpr float kDuck = 0.35f;

    eng::Ref<eng::Transform> sprTf;
    float upLPosY = 0;
    bool isFin = true;

    void Start() override;
    eng::Routine PlayAnim();

    static void Reflect(eng::FieldTable<RM_GuanSprite>& t);
};
