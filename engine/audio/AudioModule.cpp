/*
 * Sets up the mixer and, if asked for, the device that pulls from it, then keeps both going frame
 * by frame. The audio thread may be inside the mixer at any time once the device runs, so the
 * methods here reach it through Lock. Master volume is derived from the listener count and
 * listener volume, and is recomputed when either changes.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

AudioModule::AudioModule(AudioSettings settings) {
    if (settings.backend == AudioBackend::Sdl) {
        if (device_.Open(settings.frequency, settings.channels, settings.bufferFrames)) {
            backend_ = AudioBackend::Sdl;
            // The device may open with other values than requested, and the mixer must use the
            // real ones or pitch and speed would be off.
            settings.frequency = device_.frequency();
            settings.channels = device_.channels();
        } else {
            Debug::LogWarning("Audio: falling back to silent playback on the frame clock");
        }
    }
    mixer_ = std::make_unique<AudioMixer>(settings.frequency, settings.channels);
    UpdateMasterVolume();
    // Started last, so the audio thread first meets a finished mixer with its volume set.
    if (backend_ == AudioBackend::Sdl) device_.Start(mixer_.get());
}

// mixer_ is declared after device_ and so destroyed before it; closing first stops the device from
// pulling on a mixer that is gone.
AudioModule::~AudioModule() { device_.Close(); }

AudioModule* AudioModule::Current() {
    return World::HasCurrent() ? World::Current().GetModule<AudioModule>() : nullptr;
}

void AudioModule::AddListener(AudioListener* listener) {
    if (++listenerCount_ > 1)
        Debug::LogWarning("Audio: more than one active AudioListener (" + listener->gameObject()->name() +
                          "); there should be exactly one");
    UpdateMasterVolume();
}

void AudioModule::RemoveListener(AudioListener*) {
    --listenerCount_;
    UpdateMasterVolume();
}

void AudioModule::set_listenerVolume(float volume) {
    listenerVolume_ = volume;
    UpdateMasterVolume();
}

void AudioModule::UpdateMasterVolume() {
    Access mixer = Lock();
    mixer->set_masterVolume(listenerCount_ > 0 ? listenerVolume_ : 0.0f);
}

void AudioModule::BeginFrame() {
    Access mixer = Lock();
    // Sound runs in real time whatever the game's time scale, so the null clock does too.
    if (backend_ == AudioBackend::Null) mixer->Advance(World::Current().time().unscaledDeltaTime);
    // Done under the lock because Mix walks the same one-shot list.
    mixer->ReleaseFinished();
}

// The device stops here; the mixer stays until the module goes, as sources detach after this.
void AudioModule::Shutdown() { device_.Close(); }

}  // namespace eng
