/*
 * Keeps the scene's allYueqi list of playing parts in step with the room music. Join and Leave
 * drop dead references before testing whether the list is empty, because that test decides between
 * muting, aligning and unmuting.
 */
#include "game/rooms/Band.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "game/framework/AudioManager.h"
#include "game/interaction/SceneMusicGlobal.h"

namespace {

void SetMusicMuted(bool muted) {
    if (eng::AudioSource* music = AudioManager::Instance()->musicAudioSource.get()) music->set_enabled(!muted);
}

}  // namespace

namespace Band {

void Join(AudioSourceItem* player) {
    SceneMusicGlobal* scene = SceneMusicGlobal::Instance();
    if (!scene || !player) return;
    std::erase_if(scene->allYueqi, [](const eng::Ref<AudioSourceItem>& p) { return !p; });
    if (!scene->allYueqi.empty()) {
        eng::AudioSource* lead = scene->allYueqi.front()->audioSource();
        // The new part jumps to the lead's position: if the lead is 12 seconds in, so is this one.
        if (lead && player->audioSource()) player->audioSource()->set_time(lead->time());
    } else {
        SetMusicMuted(true);
    }
    scene->allYueqi.emplace_back(player);
}

void Leave(AudioSourceItem* player) {
    SceneMusicGlobal* scene = SceneMusicGlobal::Instance();
    if (!scene) return;
    // Erases every entry of the player, so a part that joined twice is gone after one call.
    std::erase_if(scene->allYueqi, [player](const eng::Ref<AudioSourceItem>& p) { return !p || p.get() == player; });
    if (scene->allYueqi.empty()) SetMusicMuted(false);
}

void StopOwn(AudioSourceItemHandle& player, SoundType sound) {
    if (player && player->audioname == eng::EnumName(sound)) AudioManager::Instance()->StopSound(player);
    // Emptied even when the player has moved on to another sound, so the caller stops referring to
    // it.
    player = {};
}

}  // namespace Band
