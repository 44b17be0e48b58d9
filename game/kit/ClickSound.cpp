/*
 * Finds the prop's button and plays the chosen sound on each click; with no button or no sound it
 * stays silent.
 */
#include "game/kit/ClickSound.h"

#include "engine/core/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/kit/OwnButton.h"
#include "game/interaction/MyCollButton.h"

void ClickSound::Start() {
    collButton.Reset(OwnButton(*this, false));
    if (!collButton) return;
    collButton->OnPressClick.Add(this, [this] {
        if (sound != SoundType::none) AudioManager::Instance()->PlaySound(sound);
    });
}
