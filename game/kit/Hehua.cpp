/*
 * Plays the opening of a lotus on release, then rests it and switches off its collider.
 */
#include "game/kit/Hehua.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/kit/OwnButton.h"
#include "game/interaction/MyCollButton.h"

void Hehua::Start() {
    armatureComponent.Reset(GetComponentInChildren<eng::Armature>());
    if (armatureComponent) allstate = armatureComponent->animationNames();
    collButton.Reset(OwnButton(*this, true));
    collButton->OnPressUp.Add(this, [this] { Bloom(); });
}

void Hehua::Bloom() {
    // Both animations must exist, since Done plays index 0 without checking.
    if (!armatureComponent || allstate.size() < 2) return;
    armatureComponent->Play(allstate[1], 1);
    // A release during the opening replays it but must not add a second listener.
    if (listening_) return;
    listening_ = true;
    armatureComponent->AddEventListener(eng::AnimationEvent::kComplete, [this](const eng::AnimationEvent&) { Done(); },
                                        this);
}

void Hehua::Done() {
    armatureComponent->Play(allstate[0]);
    // Without its collider the lotus takes no further taps.
    if (auto* box = GetComponent<eng::BoxCollider>()) box->set_enabled(false);
}
