/*
 * Starts a quiet looping player when the object is enabled and gives it back on disable, with
 * sourceItem linking the two.
 */
#include "game/rooms/AlwaysSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldTable.h"
#include "game/framework/AudioManager.h"

void AlwaysSound::OnEnable() {
    if (soundType != SoundType::water5) return;
    sourceItem = AudioManager::Instance()->PlaySound(soundType, true);
    if (sourceItem && sourceItem->audioSource()) sourceItem->audioSource()->set_volume(kWaterVolume);
}

void AlwaysSound::OnDisable() {
    // A pooled player handed on to another sound is not ours to stop.
    if (sourceItem && sourceItem->audioname == eng::EnumName(soundType)) {
        // Full volume is restored before the player goes back, or the next sound to use it could
        // play at 0.26.
        if (sourceItem->audioSource()) sourceItem->audioSource()->set_volume(1);
        AudioManager::Instance()->StopSound(sourceItem);
    }
    sourceItem = {};
}

void AlwaysSound::Reflect(eng::FieldTable<AlwaysSound>& t) { t.Field("soundType", &AlwaysSound::soundType); }
