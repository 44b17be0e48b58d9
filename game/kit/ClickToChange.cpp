/*
 * Reads the armature's animation names once at start, then plays another one on each click.
 */
#include "game/kit/ClickToChange.h"

#include "engine/core/GameObject.h"
#include "game/kit/OwnButton.h"
#include "game/interaction/MyCollButton.h"

void ClickToChange::Start() {
    armatureComponent.Reset(GetComponentInChildren<eng::Armature>());
    if (armatureComponent) allstate = armatureComponent->animationNames();
    collButton.Reset(OwnButton(*this, false));
    if (collButton) collButton->OnPressClick.Add(this, [this] { Switch(); });
}

void ClickToChange::Switch() {
    if (!armatureComponent || allstate.size() < 2) return;
    // Whatever is not the first look leads to the first: with looks a, b and c, c goes to a, then
    // b.
    const std::string& next = armatureComponent->animationName == allstate[0] ? allstate[1] : allstate[0];
    armatureComponent->animationName = next;
    armatureComponent->Play(next);
}
