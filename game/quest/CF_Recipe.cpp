/*
 * Plays the stars of a finished step and closes a recipe. End shows the final effect, records the
 * dish and starts GoOut, which waits and then asks for the scene change.
 */
#include "game/quest/CF_Recipe.h"

#include "engine/time/Waits.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/DontDestory.h"
#include "game/quest/CF_CookApplePieCtrl.h"
#include "game/quest/CF_CookSteakCtrl.h"

namespace CF_Recipe {
namespace {
eng::Routine GoOut() {
    co_await eng::WaitForSeconds(kGoOutSeconds);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::None, false);
}
}  // namespace

void PlayStars(eng::ParticleSystem* stars) {
    if (stars) stars->Play();
}

void PlayStepStars(const eng::Component* step) {
    // The step's parents are searched for a pie controller first, then for a steak one; under
    // neither, no stars play.
    if (auto* pie = step->GetComponentInParent<CF_CookApplePieCtrl>()) pie->PlayStepEffect();
    else if (auto* steak = step->GetComponentInParent<CF_CookSteakCtrl>()) steak->PlayStepEffect();
}

void End(eng::MonoBehaviour* ctrl, eng::GameObject* allFinPar, CookFoodTypes::FoodType dish) {
    if (allFinPar) allFinPar->SetActive(true);
    SaveReadInfo::Instance()->DataInfo().justCookedFood = dish;
    // ctrl hosts the coroutine, as a free function has no component of its own to run it on.
    ctrl->StartCoroutine(GoOut());
}

}  // namespace CF_Recipe
