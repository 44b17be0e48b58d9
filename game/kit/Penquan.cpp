/*
 * Toggles an armature between two states, one change per button release. Switch plays the one-shot
 * animation of the change and flips state; the complete event then brings Settle, which picks the
 * lasting animation from the flipped state.
 */
#include "game/kit/Penquan.h"

#include "engine/core/GameObject.h"
#include "game/kit/OwnButton.h"
#include "game/interaction/MyCollButton.h"

namespace {
constexpr size_t kNames = 4;
}

void Penquan::Start() {
    if (transform()->childCount() > 0)
        armatureComponent.Reset(transform()->GetChild(0)->gameObject()->GetComponent<eng::Armature>());
    if (armatureComponent)
        armatureComponent->AddEventListener(eng::AnimationEvent::kComplete,
                                            [this](const eng::AnimationEvent&) { Settle(); }, this);
    collButton.Reset(OwnButton(*this, true));
    collButton->OnPressUp.Add(this, [this] { Switch(); });
}

void Penquan::Switch() {
    // With fewer than four names nothing plays and state stays as it was.
    if (!armatureComponent || allstate.size() < kNames) return;
    if (!state) {
        armatureComponent->gameObject()->SetActive(true);
        armatureComponent->Play(allstate[0], 1);
    } else {
        armatureComponent->Play(allstate[2], 1);
    }
    // Flipped after the choice above: from off, index 0 plays, then Settle sees true and plays
    // index 1.
    state = !state;
}

void Penquan::Settle() {
    if (allstate.size() < kNames) return;
    armatureComponent->Play(allstate[state ? 1 : 3]);
}
