/*
 * Counts tiem down each frame; a tiem of 0 ends the object on the first Update.
 */
#include "game/kit/Destroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void Destroy::Update() {
    tiem -= eng::Time::deltaTime();
    if (tiem <= 0) eng::Destroy(gameObject());
}
