#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/SoundType.h"

// A press plays a sound once and starts a particle effect: on the touch of the object's item when
// it is one, else on the press of its collider button (added when missing).
class DownPlayEffect : public eng::MonoBehaviour {
public:
    eng::Ref<eng::ParticleSystem> par;
    SoundType soundType = SoundType::none;

    void Start() override;
    void PlayEffect();

    static void Reflect(eng::FieldTable<DownPlayEffect>& t);
};
