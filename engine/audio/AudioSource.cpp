/*
 * Keeps a source's settings in the component and mirrors them to a mixer slot that is taken only
 * when first needed. Setters write clip_ and params_ first and forward them only if a slot exists;
 * Slot pushes both when it takes one, so earlier changes aren't lost. Play, PlayOneShot and
 * set_time can take the slot, while the other controls do nothing without it. OnDetached gives the
 * slot back.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClipField.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"

namespace eng {

// The properties go through the setters, so a value from data is clamped and reaches the mixer;
// playOnAwake is a plain field because the mixer needs nothing from it.
void AudioSource::Reflect(FieldTable<AudioSource>& t) {
    t.Property<std::shared_ptr<AudioClip>>(
        "clip", [](const AudioSource& s) { return s.clip(); },
        [](AudioSource& s, const std::shared_ptr<AudioClip>& c) { s.set_clip(c); });
    t.Property<bool>("loop", [](const AudioSource& s) { return s.loop(); }, [](AudioSource& s, bool v) { s.set_loop(v); });
    t.Property<float>(
        "volume", [](const AudioSource& s) { return s.volume(); }, [](AudioSource& s, float v) { s.set_volume(v); });
    t.Property<float>(
        "pitch", [](const AudioSource& s) { return s.pitch(); }, [](AudioSource& s, float v) { s.set_pitch(v); });
    t.Property<bool>("mute", [](const AudioSource& s) { return s.mute(); }, [](AudioSource& s, bool v) { s.set_mute(v); });
    t.Field("playOnAwake", &AudioSource::playOnAwake);
}

int AudioSource::Slot() const {
    if (slot_ >= 0) return slot_;
    module_ = AudioModule::Current();
    // slot_ stays -1 here, so the next call looks for a module again.
    if (!module_) return -1;
    auto mixer = module_->Lock();
    slot_ = mixer->AddSource();
    mixer->SetParams(slot_, params_);
    mixer->SetClip(slot_, clip_);
    return slot_;
}

void AudioSource::PushParams() {
    if (slot_ >= 0) module_->Lock()->SetParams(slot_, params_);
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
    clip_ = std::move(clip);
    if (slot_ >= 0) module_->Lock()->SetClip(slot_, clip_);
}

void AudioSource::set_loop(bool on) {
    params_.loop = on;
    PushParams();
}

void AudioSource::set_volume(float v) {
    params_.volume = std::clamp(v, 0.0f, 1.0f);
    PushParams();
}

void AudioSource::set_pitch(float p) {
    params_.pitch = p;
    PushParams();
}

void AudioSource::set_mute(bool on) {
    params_.mute = on;
    PushParams();
}

float AudioSource::time() const {
    if (slot_ < 0) return 0;
    return static_cast<float>(module_->Lock()->Time(slot_));
}

void AudioSource::set_time(float seconds) {
    // Takes a slot if needed, so a position set before the first Play has somewhere to live; with
    // no module it is dropped.
    if (Slot() >= 0) module_->Lock()->SetTime(slot_, seconds);
}

bool AudioSource::isPlaying() const { return slot_ >= 0 && module_->Lock()->IsPlaying(slot_); }

void AudioSource::Play() {
    if (!enabled() || !gameObject()->activeInHierarchy()) {
        Debug::LogWarning("Audio: cannot play a disabled AudioSource on " + gameObject()->name());
        return;
    }
    // A source without a clip is no error: it returns before Slot, so no slot is taken.
    if (!clip_) return;
    if (Slot() < 0) {
        Debug::LogWarning("Audio: AudioSource on " + gameObject()->name() + " plays nowhere: the world has no AudioModule");
        return;
    }
    module_->Lock()->Play(slot_);
}

void AudioSource::Pause() {
    if (slot_ >= 0) module_->Lock()->Pause(slot_);
}

void AudioSource::UnPause() {
    if (slot_ >= 0) module_->Lock()->UnPause(slot_);
}

void AudioSource::Stop() {
    if (slot_ >= 0) module_->Lock()->Stop(slot_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("Audio: PlayOneShot without a clip on " + gameObject()->name());
        return;
    }
    // Slot comes last, so a switched-off source doesn't take one.
    if (!enabled() || !gameObject()->activeInHierarchy() || Slot() < 0) return;
    module_->Lock()->PlayOneShot(slot_, std::move(clip), volumeScale);
}

// Behaviour::set_enabled stores enabled_ before it runs this hook, so Play's enabled check passes.
void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDetached() {
    if (slot_ >= 0) module_->Lock()->RemoveSource(slot_);
    // Later calls then see no slot instead of the removed one.
    slot_ = -1;
}

// Null clears the clip and succeeds. Any other non-string leaves out as it was, while a path that
// loads nothing sets it to null and fails.
bool FieldCodec<std::shared_ptr<AudioClip>>::Read(std::shared_ptr<AudioClip>& out, const Json& v,
                                                  FieldReadContext& ctx) {
    if (v.is_null()) {
        out = nullptr;
        return true;
    }
    if (!v.is_string()) {
        ctx.Error("expected a clip path");
        return false;
    }
    const std::string path = v.get<std::string>();
    out = Resources::LoadShared<AudioClip>(path);
    if (!out) ctx.Error("no audio clip \"" + path + "\" under Resources/");
    return out != nullptr;
}

}  // namespace eng
