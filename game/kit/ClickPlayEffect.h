#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/interaction/MyCollButton.h"

// A tap toggles a particle effect on and off (a fountain, a sparkler).
class ClickPlayEffect : public MyCollButton {
public:
    eng::Ref<eng::ParticleSystem> par;
    // Whether the particles play; the scene value is the state at start.
    bool isPlay = false;

    void Start() override;
    void ChangeParStates();

    static void Reflect(eng::FieldTable<ClickPlayEffect>& t);
};
