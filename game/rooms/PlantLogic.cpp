/*
 * Chains two clips through the armature's complete event: Grow plays the first, and Endevent
 * answers its end with the second.
 */
#include "game/rooms/PlantLogic.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"

void PlantLogic::Start() {
    armatureComponent.Reset(GetComponent<eng::Armature>());
    if (!armatureComponent) return;
    auto onComplete = [this](const eng::AnimationEvent& e) { Endevent(e); };
    armatureComponent->AddEventListener(eng::AnimationEvent::kComplete, onComplete, this);
}

void PlantLogic::WaittoStart() {
    // This check is what makes state[0] valid in Grow.
    if (!state.empty()) StartCoroutine(Grow());
}

void PlantLogic::Rest() {
    // A growth still waiting for the armature would otherwise start after the reset.
    StopAllCoroutines();
    if (armatureComponent && !armatureComponent->animationName.empty()) armatureComponent->Play(armatureComponent->animationName);
}

eng::Routine PlantLogic::Grow() {
    auto started = [this] { return static_cast<bool>(armatureComponent); };
    // WaittoStart may be called before Start has set armatureComponent.
    co_await eng::WaitUntil(started);
    armatureComponent->Play(state[0], 1);
}

void PlantLogic::Endevent(const eng::AnimationEvent&) {
    if (state.size() > 1) armatureComponent->Play(state[1]);
}

void PlantLogic::Reflect(eng::FieldTable<PlantLogic>& t) { t.Field("state", &PlantLogic::state); }
