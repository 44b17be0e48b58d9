#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/CookFoodTypes.h"

// What the two recipe controllers share: the stars of a finished step and the end of the recipe.
namespace CF_Recipe {

constexpr float kGoOutSeconds = 2;

void PlayStars(eng::ParticleSystem* stars);
// The stars of the kitchen the step belongs to.
void PlayStepStars(const eng::Component* step);

// Shows the finishing effect, notes the dish in the save record and goes back to the scene the
// station was entered from kGoOutSeconds later. When the back button started a switch meanwhile,
// the scene switch ignores the second request, so the back stack is popped once.
void End(eng::MonoBehaviour* ctrl, eng::GameObject* allFinPar, CookFoodTypes::FoodType dish);

}  // namespace CF_Recipe
