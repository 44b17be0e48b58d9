/*
 * Plays three animations in a row on the first child's armature after a button release, then hides
 * it. Begin starts the first and each matching completion lets Next start the following one.
 */
#include "game/kit/PlayaniOne.h"

#include "engine/core/GameObject.h"
#include "game/kit/OwnButton.h"
#include "game/interaction/MyCollButton.h"

namespace {
constexpr size_t kNames = 3;
}

void PlayaniOne::Start() {
    if (transform()->childCount() > 0)
        armatureComponent.Reset(transform()->GetChild(0)->gameObject()->GetComponent<eng::Armature>());
    if (armatureComponent)
        armatureComponent->AddEventListener(eng::AnimationEvent::kComplete,
                                            [this](const eng::AnimationEvent& e) { Next(e); }, this);
    collButton.Reset(OwnButton(*this, true));
    collButton->OnPressUp.Add(this, [this] { Begin(); });
}

void PlayaniOne::Begin() {
    // Here canclick is true while a sequence runs, which is when a release is dropped.
    if (canclick || !armatureComponent || allstate.size() < kNames) return;
    canclick = true;
    step_ = 0;
    armatureComponent->gameObject()->SetActive(true);
    armatureComponent->Play(allstate[0], 1);
}

void PlayaniOne::Next(const eng::AnimationEvent& e) {
    // canclick is true only after Begin has checked the list size, which keeps this index in
    // range.
    if (!canclick || e.animationName != allstate[step_]) return;
    // Steps 1 and 2 play; the third completion makes it 3 and falls through to hiding.
    if (++step_ < kNames) {
        armatureComponent->Play(allstate[step_], 1);
        return;
    }
    armatureComponent->gameObject()->SetActive(false);
    canclick = false;
}
