#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

class MyCollButton;

// A tap shows and plays the prop's particle effect (a puff of confetti).
class ClicktoPar : public eng::MonoBehaviour {
public:
    eng::Ref<eng::ParticleSystem> particle;
    eng::Ref<MyCollButton> collButton;

    void Start() override;

    static void Reflect(eng::FieldTable<ClicktoPar>&) {}
};
