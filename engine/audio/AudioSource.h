#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"

namespace eng {

class AudioModule;

// Plays a clip through the current world's AudioModule. Play starts from the start (or from a
// position set with set_time while stopped); a clip that ends stops and rewinds unless it loops.
// One-shots play over the main clip with the source's volume, and stop with it. Switching the
// object off stops everything.
class AudioSource : public Behaviour {
public:
    static void Reflect(FieldTable<AudioSource>& t);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops the source.
    void set_clip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return params_.loop; }
    void set_loop(bool on);
    float volume() const { return params_.volume; }
    // Clamped to 0..1, so an overshooting ease never amplifies.
    void set_volume(float v);
    float pitch() const { return params_.pitch; }
    void set_pitch(float p);
    bool mute() const { return params_.mute; }
    void set_mute(bool on);
    // Plays each time the source is enabled.
    bool playOnAwake = true;

    // Seconds into the clip.
    float time() const;
    void set_time(float seconds);
    bool isPlaying() const;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;
    void OnDetached() override;

private:
    // The mixer slot, taken on first use; -1 when the world has no AudioModule.
    int Slot() const;
    void PushParams();

    std::shared_ptr<AudioClip> clip_;
    AudioMixer::Params params_;
    mutable AudioModule* module_ = nullptr;
    mutable int slot_ = -1;
};

}  // namespace eng
