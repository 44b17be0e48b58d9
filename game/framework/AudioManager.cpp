/*
 * Awake fills a clip table indexed by SoundType, and plays by SoundType look their clip up there,
 * so Awake has to run first. An effect play takes a free player from SourceItems, or adds one, and
 * hands back a handle tied to that play. Music takes another path: PlayMusic records the request
 * and fades the source to 0, then ApplyRequestedMusic, run when that fade completes, reads the
 * record, swaps the clip and fades up.
 */
#include "game/framework/AudioManager.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

// `none` stands for silence, so no clip may take its name.
bool ParseClipName(const std::string& name, SoundType& out) {
    return eng::TryParseEnum(name, out) && out != SoundType::none;
}

std::string MissingClipWarning(SoundType id) { return eng::EnumName(id) + "声音不存在"; }

}  // namespace

void AudioManager::Awake() {
    // Sized before the folders are read, because RegisterFolder writes into the slots without
    // growing the table.
    myAudioClip.assign(static_cast<size_t>(eng::EnumCount<SoundType>()), nullptr);
    RegisterFolder("Sounds");
    // Read second, so a clip here takes the slot of a clip with the same name from "Sounds".
    RegisterFolder("Sounds_en");
    eng::Debug::Log("ClipsLength:" + std::to_string(clipCount()));
    musicAudioSource.Reset(gameObject()->AddComponent<eng::AudioSource>());
    musicAudioSource->playOnAwake = false;
    audioListener.Reset(gameObject()->AddComponent<eng::AudioListener>());
    // At once rather than on the first frame, so a scene load in the creating frame cannot take it.
    eng::DontDestroyOnLoad(gameObject());
}

void AudioManager::RegisterFolder(std::string_view folder) {
    for (auto& clip : eng::AudioClipLoader::LoadFolder(folder)) {
        SoundType id{};
        if (!ParseClipName(clip->name(), id)) {
            eng::Debug::LogWarning("AudioManager: clip \"" + clip->name() + "\" in " + std::string(folder) +
                                   " names no sound; skipped");
            continue;
        }
        // There is no bounds check here, so SoundType values have to run from 0 to EnumCount - 1.
        auto& slot = myAudioClip[static_cast<size_t>(id)];
        if (slot)
            eng::Debug::LogWarning("AudioManager: clip \"" + clip->name() + "\" in " + std::string(folder) +
                                   " replaces the one loaded before");
        slot = std::move(clip);
    }
}

std::shared_ptr<eng::AudioClip> AudioManager::GetClip(SoundType id) const {
    // A negative value turns into a huge index in the cast, so the single comparison below rejects
    // values on both sides of the table.
    const auto index = static_cast<size_t>(id);
    return index < myAudioClip.size() ? myAudioClip[index] : nullptr;
}

int AudioManager::clipCount() const {
    int count = 0;
    for (const auto& clip : myAudioClip)
        if (clip) ++count;
    return count;
}

// Scans in creation order, so the oldest free player is reused and the pool grows only when all
// are taken. The player returned is not reserved: it counts as free until a play gives it a clip
// name, so the caller starts the play right away.
AudioSourceItem* AudioManager::TakeFreePlayer() {
    for (const auto& item : SourceItems)
        if (item && item->IsFree()) return item.get();
    eng::GameObject* go = eng::GameObject::Create("MyAudioSource", transform());
    auto* item = go->AddComponent<AudioSourceItem>();
    // The new player has no audio source yet; it keeps this volume and applies it when the source
    // is added.
    item->SetVolume(soundVolume);
    SourceItems.emplace_back(item);
    return item;
}

AudioSourceItemHandle AudioManager::PlaySound(SoundType id, bool loop) {
    auto clip = GetClip(id);
    if (!clip) {
        eng::Debug::LogWarning(MissingClipWarning(id));
        return {};
    }
    AudioSourceItem* player = TakeFreePlayer();
    // A looping play gets no end watcher, so it holds its player until it is stopped.
    player->Play(std::move(clip), !loop, loop);
    // The handle is made after Play, which raises the generation; one made before would already be
    // stale.
    return AudioSourceItemHandle(player);
}

AudioSourceItemHandle AudioManager::PlaySound(SoundType id, float delay, bool loop) {
    auto clip = GetClip(id);
    if (!clip) {
        eng::Debug::LogWarning(MissingClipWarning(id));
        return {};
    }
    eng::Debug::Log(eng::EnumName(id));
    AudioSourceItem* player = TakeFreePlayer();
    player->PlayDelayed(std::move(clip), delay, !loop, loop);
    // The generation was raised when the player was taken, so this handle can also cancel the play
    // during its delay.
    return AudioSourceItemHandle(player);
}

// With both autoKill and loop false, the player stays taken after the clip ends, until it is
// stopped.
AudioSourceItemHandle AudioManager::PlaySound(std::shared_ptr<eng::AudioClip> clip, bool autoKill, bool loop) {
    AudioSourceItem* player = TakeFreePlayer();
    player->Play(std::move(clip), autoKill, loop);
    return AudioSourceItemHandle(player);
}

AudioSourceItemHandle AudioManager::StopSound(const AudioSourceItemHandle& player) {
    if (AudioSourceItem* item = player.get()) item->StopImmediately();
    return {};
}

void AudioManager::StopAllSound() {
    // A player stopped less than a second ago still counts as taken, so it is stopped again and
    // its second starts over.
    for (auto it = SourceItems.rbegin(); it != SourceItems.rend(); ++it)
        if (AudioSourceItem* item = it->get(); item && !item->IsFree()) item->StopImmediately();
}

void AudioManager::PlayMusic(SoundType id, bool loop) {
    eng::Debug::Log(eng::EnumName(id));
    // The latest request, not the clip playing now: during a fade the clip is still the old one.
    if (requestedMusic_ == id) return;
    // Stored before the fade starts, because ApplyRequestedMusic reads both values at its end.
    requestedMusic_ = id;
    requestedLoop_ = loop;
    eng::AudioSource* source = musicAudioSource.get();
    if (!source) return;
    // Ends a fade that is still running, so two fades never drive the volume at once.
    eng::Tweens::Kill(source);
    auto clip = GetClip(id);
    if (!clip) eng::Debug::LogWarning(MissingClipWarning(id));
    if (clip && source->clip() == clip && source->isPlaying()) {
        // Asked back for the music that is still on (while fading out): bring it back up.
        eng::DOFade(source, musicVolume, kMusicFade);
        return;
    }
    // Between two tracks this takes 0.5 s down and 0.5 s up, so the new one is at full volume
    // after about one second. A request without a clip fades out too and ends in silence.
    eng::DOFade(source, 0, kMusicFade).OnComplete([this] { ApplyRequestedMusic(); });
}

void AudioManager::ApplyRequestedMusic() {
    eng::AudioSource* source = musicAudioSource.get();
    if (!source) return;
    // `none` never has a clip, so asking for it leads to the silent branch.
    auto clip = GetClip(requestedMusic_.value_or(SoundType::none));
    if (!clip) {
        source->set_clip(nullptr);
        // The fade left the volume at 0; with no clip set, it can return to the setting without a
        // fade.
        source->set_volume(musicVolume);
        return;
    }
    // The volume is still 0 from the fade-out, so the new track starts unheard and rises from
    // there.
    source->set_clip(std::move(clip));
    source->set_loop(requestedLoop_);
    source->Play();
    eng::DOFade(source, musicVolume, kMusicFade);
}

std::string AudioManager::GetNowMusicClipName() const {
    const eng::AudioSource* source = musicAudioSource.get();
    return source && source->clip() ? source->clip()->name() : std::string();
}

void AudioManager::ChangeMusicVolume(float volume) {
    musicVolume = volume;
    if (eng::AudioSource* source = musicAudioSource.get()) source->set_volume(volume);
}

void AudioManager::ChangeSoundVolume(float volume) {
    // Kept for players made later; the loop reaches only those that exist now.
    soundVolume = volume;
    for (const auto& item : SourceItems)
        if (item) item->SetVolume(volume);
}
