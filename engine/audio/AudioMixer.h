#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

// The voices of every audio source and the sum of them. Playback time is counted in clip frames
// consumed, so what a source reports is exactly what was heard. Not thread-safe: the SDL backend
// calls Mix from its audio thread and everything else under the device lock; the null backend
// calls Advance from the frame instead of Mix.
class AudioMixer {
public:
    struct Params {
        float volume = 1;
        float pitch = 1;
        bool mute = false;
        bool loop = false;
    };

    AudioMixer(int outputFrequency, int outputChannels);

    int outputFrequency() const { return frequency_; }
    int outputChannels() const { return channels_; }
    float masterVolume() const { return master_; }
    void set_masterVolume(float v) { master_ = v; }
    // Output frames mixed since the start.
    uint64_t framesMixed() const { return framesMixed_; }

    // A source slot: its parameters, its main voice and its one-shots.
    int AddSource();
    void RemoveSource(int id);
    const Params& params(int id) const { return slots_[id].params; }
    void SetParams(int id, const Params& params) { slots_[id].params = params; }
    // A new clip stops the main voice.
    void SetClip(int id, std::shared_ptr<const AudioClip> clip);

    // Starts the main voice: from the seek position when stopped, from the start otherwise.
    void Play(int id);
    void Pause(int id);
    void UnPause(int id);
    // Stops the main voice and the source's one-shots, and rewinds.
    void Stop(int id);
    void PlayOneShot(int id, std::shared_ptr<const AudioClip> clip, float volumeScale);
    bool IsPlaying(int id) const { return slots_[id].main.state == State::Playing; }
    bool IsPaused(int id) const { return slots_[id].main.state == State::Paused; }
    int OneShotCount(int id) const;
    double Time(int id) const;
    // Seeks, clamped into the clip.
    void SetTime(int id, double seconds);

    // The null backend: moves every playing voice on by this much time without producing sound.
    void Advance(double seconds);
    // The audio thread: fills frames of interleaved output. Never allocates.
    void Mix(float* out, int frames);
    // On the main thread: forgets one-shots that ended, so clips are freed off the audio thread.
    void ReleaseFinished();

private:
    enum class State : uint8_t { Stopped, Playing, Paused };
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // in clip frames
        State state = State::Stopped;
        int source = -1;
        float volumeScale = 1;
    };
    struct Slot {
        Params params;
        Voice main;
        bool inUse = false;
    };

    // Clip frames this voice consumes per output frame.
    double Step(const Voice& v, const Params& p) const;
    static void Move(Voice& v, double frames, bool loop);
    void MixVoice(Voice& v, const Params& p, float gain, float* out, int frames) const;
    float Gain(const Voice& v, const Params& p) const;

    int frequency_;
    int channels_;
    float master_ = 1;
    uint64_t framesMixed_ = 0;
    std::vector<Slot> slots_;
    std::vector<int> freeSlots_;
    std::vector<Voice> oneShots_;
};

}  // namespace eng
