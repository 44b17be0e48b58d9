/*
 * Plays one animation on press and another on release. Start finds or adds the collider button and
 * subscribes PlayState to both of its events.
 */
#include "game/kit/Dragtoplay.h"

#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "game/interaction/MyCollButton.h"

void Dragtoplay::Start() {
    MyCollButton* button = GetComponent<MyCollButton>();
    if (!button) button = gameObject()->AddComponent<MyCollButton>();
    collButton.Reset(button);
    button->OnPressDown.Add(this, [this] { PlayState(0); });
    button->OnPressUp.Add(this, [this] { PlayState(1); });
}

void Dragtoplay::PlayState(size_t index) {
    // Both names are required even for the press, which keeps index 0 and 1 in range.
    if (state.size() < 2) return;
    if (eng::Armature* armature = GetComponent<eng::Armature>()) armature->Play(state[index]);
}

void Dragtoplay::Reflect(eng::FieldTable<Dragtoplay>& t) { t.Field("state", &Dragtoplay::state); }
