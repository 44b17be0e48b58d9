#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/framework/AudioSourceItem.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/SoundType.h"

// The game's one sound singleton: every clip by its SoundType member, effect sounds on a growing
// pool of players, and one background music at a time with a fade between tracks. It survives
// engine-scene loads.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    static void Reflect(eng::FieldTable<AudioManager>&) {}

    static constexpr float kMusicFade = 0.5f;

    eng::Ref<eng::AudioSource> musicAudioSource;
    eng::Ref<eng::AudioListener> audioListener;
    // The effect players in the order they were made; never shrinks.
    std::vector<eng::Ref<AudioSourceItem>> SourceItems;
    float musicVolume = 1;
    float soundVolume = 1;
    // Indexed by SoundType value; null where a member has no clip.
    std::vector<std::shared_ptr<eng::AudioClip>> myAudioClip;

    // Plays the member's clip on a free player, which frees itself at the end unless looping.
    // An empty handle (and a warning) when the member has no clip.
    AudioSourceItemHandle PlaySound(SoundType id, bool loop = false);
    // The same, starting delay seconds later (a float: 0.5f); the player is taken at once.
    AudioSourceItemHandle PlaySound(SoundType id, float delay, bool loop = false);
    AudioSourceItemHandle PlaySound(std::shared_ptr<eng::AudioClip> clip, bool autoKill = true, bool loop = false);
    // Stops the play at once; a stale or empty handle does nothing. Returns an empty handle for
    // the caller to store back.
    AudioSourceItemHandle StopSound(const AudioSourceItemHandle& player);
    void StopAllSound();

    // Fades the playing music out and the member's music in, kMusicFade each way. The latest
    // request wins, also while an earlier fade is running.
    void PlayMusic(SoundType id, bool loop = true);
    // The name of the music clip set now, or "".
    std::string GetNowMusicClipName() const;
    void ChangeMusicVolume(float volume);
    void ChangeSoundVolume(float volume);

    std::shared_ptr<eng::AudioClip> GetClip(SoundType id) const;
    int clipCount() const;

    void Awake() override;

private:
    void RegisterFolder(std::string_view folder);
    AudioSourceItem* TakeFreePlayer();
    void ApplyRequestedMusic();

    // The latest PlayMusic request, which a fade's end applies.
    std::optional<SoundType> requestedMusic_;
    bool requestedLoop_ = true;
};
