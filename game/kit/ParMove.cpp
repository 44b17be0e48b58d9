/*
 * Pulls live particles toward a target, starting only when a delay after each enable has run out.
 * Enabling starts the timer and the stopped particle systems; Update then copies the particles
 * into a buffer, moves them and writes them back. Positions and target must be in the same space,
 * so the target is converted to the system's simulation space first.
 */
#include "game/kit/ParMove.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/time/Waits.h"

void ParMove::Awake() {
    par.Reset(GetComponent<eng::ParticleSystem>());
    // Sized from maxParticles as it stands now; a negative maximum gives an empty buffer.
    if (par) arrPar.resize(static_cast<size_t>(std::max(par->maxParticles, 0)));
}

void ParMove::OnEnable() {
    StartCoroutine(AllowMoveAfterDelay());
    Play();
}

// The next enable has to wait for the delay again.
void ParMove::OnDisable() { ParCanMove = false; }

eng::Routine ParMove::AllowMoveAfterDelay() {
    co_await eng::WaitForSeconds(delayTime);
    ParCanMove = true;
}

void ParMove::Play() {
    if (!par || !par->isStopped()) return;
    for (eng::ParticleSystem* system : gameObject()->GetComponentsInChildren<eng::ParticleSystem>()) system->Play();
}

void ParMove::SetTarget(eng::Transform* to) {
    target.Reset(to);
    if (!par) return;
    par->simulationSpace = eng::ParticleSystemSimulationSpace::Custom;
    par->customSimulationSpace.Reset(to);
}

eng::Vector3 ParMove::TargetInSimulationSpace() const {
    const eng::Vector3 world = target->position();
    switch (par->simulationSpace) {
        case eng::ParticleSystemSimulationSpace::World: return world;
        case eng::ParticleSystemSimulationSpace::Custom:
            // After SetTarget the custom space is the target itself, so the result is its local
            // origin.
            if (par->customSimulationSpace) return par->customSimulationSpace->InverseTransformPoint(world);
            return world;
        default: return transform()->InverseTransformPoint(world);
    }
}

void ParMove::Update() {
    if (!ParCanMove || !target || !par) return;
    arrCount = par->GetParticles(arrPar);
    // Reached only once the delay is over, so a system that is still empty before then does not
    // switch the object off.
    if (arrCount == 0) {
        gameObject()->SetActive(false);
        return;
    }
    const eng::Vector3 to = TargetInSimulationSpace();
    // The share of the remaining distance covered this frame: speed 5 at 0.02 s gives 0.1. A 0.5 s
    // frame would give 2.5 and overshoot, so it is cut to 1, which lands on the target.
    const float step = std::clamp(speed * eng::Time::deltaTime(), 0.0f, 1.0f);
    for (int i = 0; i < arrCount; ++i) {
        eng::Particle& p = arrPar[static_cast<size_t>(i)];
        // Particles still carried by their own speed (x set) are left to it.
        if (p.velocity.x == 0) p.position = p.position + (to - p.position) * step;
    }
    par->SetParticles(arrPar, arrCount);
}

void ParMove::Reflect(eng::FieldTable<ParMove>& t) {
    t.Field("target", &ParMove::target)
        .Field("speed", &ParMove::speed)
        .Field("delayTime", &ParMove::delayTime);
}
