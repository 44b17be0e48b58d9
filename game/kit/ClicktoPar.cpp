/*
 * Finds a particle system at or below the prop and plays it on each click.
 */
#include "game/kit/ClicktoPar.h"

#include "engine/core/GameObject.h"
#include "game/kit/OwnButton.h"
#include "game/interaction/MyCollButton.h"

void ClicktoPar::Start() {
    particle.Reset(GetComponentInChildren<eng::ParticleSystem>(true));
    collButton.Reset(OwnButton(*this, false));
    if (!collButton) return;
    collButton->OnPressClick.Add(this, [this] {
        if (!particle) return;
        // The effect's object may be switched off in the scene, so it is switched on first.
        if (!particle->gameObject()->activeSelf()) particle->gameObject()->SetActive(true);
        particle->Play();
    });
}
