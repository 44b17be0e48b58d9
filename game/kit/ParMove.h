#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

// Particles that, a moment after they appear, fly into a target (fireflies into a jar). The
// object switches itself off once its last particle has gone.
class ParMove : public eng::MonoBehaviour {
public:
    eng::Ref<eng::ParticleSystem> par;
    std::vector<eng::Particle> arrPar;
    int arrCount = 0;
    eng::Ref<eng::Transform> target;
    float speed = 5;
    bool ParCanMove = false;
    float delayTime = 1;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Starts the system, and those below it, when it is stopped.
    void Play();
    // Flies to `to`, which also becomes the space the particles live in.
    void SetTarget(eng::Transform* to);

    static void Reflect(eng::FieldTable<ParMove>& t);

private:
    eng::Routine AllowMoveAfterDelay();
    // The target's position in the space the particle positions are kept in.
    eng::Vector3 TargetInSimulationSpace() const;
};
