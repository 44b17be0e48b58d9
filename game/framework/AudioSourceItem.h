#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/RoutineHandle.h"

// One pooled effect player of AudioManager, on its own child object "MyAudioSource". It is free
// while `audioname` is empty; a play takes it until the play ends by itself (when it frees
// itself) or until a second after it was stopped, so a stopped player is not reused at once.
class AudioSourceItem : public eng::MonoBehaviour {
public:
    static void Reflect(eng::FieldTable<AudioSourceItem>&) {}

    // Raised when a play that frees itself ends by itself; its listeners are then removed.
    eng::Event<> OnComplete;
    // The clip it holds; empty while free.
    std::string audioname;

    bool IsFree() const { return audioname.empty(); }
    // Counts the plays this player has taken and finished; a handle remembers the value of its play.
    uint32_t generation() const { return generation_; }
    // Null until the first play.
    eng::AudioSource* audioSource() const { return source_.get(); }
    float volume() const { return volume_; }
    void SetVolume(float volume);

    // Plays now. With freeAtEnd the player frees itself when the clip ends; looping plays never end.
    void Play(std::shared_ptr<eng::AudioClip> clip, bool freeAtEnd, bool loop);
    // Takes the player now and starts the play after delay seconds of game time.
    void PlayDelayed(std::shared_ptr<eng::AudioClip> clip, float delay, bool freeAtEnd, bool loop);
    // Silences it at once; it stays taken for one more second.
    void StopImmediately();

private:
    // Its sound source, added on the first play.
    eng::AudioSource* Source();
    void Take(const std::shared_ptr<eng::AudioClip>& clip);
    void StartPlay(std::shared_ptr<eng::AudioClip> clip, bool freeAtEnd, bool loop);
    void Release();
    eng::Routine PlayAfter(std::shared_ptr<eng::AudioClip> clip, float delay, bool freeAtEnd, bool loop);
    eng::Routine WatchEnd();
    eng::Routine ReleaseLater();

    eng::Ref<eng::AudioSource> source_;
    eng::RoutineHandle delayRoutine_, endRoutine_, releaseRoutine_;
    float volume_ = 1;
    uint32_t generation_ = 0;
};

// A caller's hold on one play of a pooled player. It tests false once that play is over (ended,
// stopped) or the player is gone, so an old handle never stops the sound of a later caller.
class AudioSourceItemHandle {
public:
    AudioSourceItemHandle() = default;
    explicit AudioSourceItemHandle(AudioSourceItem* item) : item_(item), generation_(item ? item->generation() : 0) {}

    AudioSourceItem* get() const {
        AudioSourceItem* item = item_.get();
        return item && item->generation() == generation_ ? item : nullptr;
    }
    AudioSourceItem* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    eng::Ref<AudioSourceItem> item_;
    uint32_t generation_ = 0;
};
