/*
 * Plays one sound per press and keeps its handle for the next press.
 */
#include "game/rooms/ClickPlaySound.h"

#include "engine/core/FieldTable.h"
#include "game/framework/AudioManager.h"
#include "game/rooms/Band.h"

void ClickPlaySound::Start() {
    MyCollButton::Start();
    OnPressClick.Add(this, [this] { Play(); });
}

void ClickPlaySound::Play() {
    // Must come before the assignment below, which overwrites the handle of the earlier sound.
    Band::StopOwn(sourceItem, soundType);
    sourceItem = AudioManager::Instance()->PlaySound(soundType);
}

void ClickPlaySound::Reflect(eng::FieldTable<ClickPlaySound>& t) {
    t.Inherit<MyCollButton>().Field("soundType", &ClickPlaySound::soundType);
}
