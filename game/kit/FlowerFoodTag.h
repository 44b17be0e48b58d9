#pragma once
#include "engine/core/GameObject.h"
#include "game/interaction/FoodEnum.h"
#include "game/interaction/FoodTitle.h"

// The garden tools find patches and plants through their food tags; an object authored without
// one gets one of the given kind. The tag registers under its kind when enabled, so it is enabled
// again once the kind is set.
inline void EnsureFoodTag(eng::GameObject* go, FoodEnum kind) {
    if (go->GetComponent<FoodTitle>()) return;
    FoodTitle* tag = go->AddComponent<FoodTitle>();
    tag->set_enabled(false);
    tag->foodType = kind;
    tag->set_enabled(true);
}
