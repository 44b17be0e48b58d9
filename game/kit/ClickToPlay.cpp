/*
 * Stops the armature at start, then does the opposite of its current state on each click. No flag
 * is kept here: the armature's own isPlaying decides.
 */
#include "game/kit/ClickToPlay.h"

#include "engine/core/GameObject.h"
#include "game/kit/OwnButton.h"
#include "game/interaction/MyCollButton.h"

void ClickToPlay::Start() {
    armatureComponent.Reset(GetComponent<eng::Armature>());
    if (armatureComponent) armatureComponent->Stop();
    collButton.Reset(OwnButton(*this, true));
    collButton->OnPressClick.Add(this, [this] {
        if (!armatureComponent) return;
        if (armatureComponent->isPlaying()) armatureComponent->Stop();
        else armatureComponent->Play();
    });
}
