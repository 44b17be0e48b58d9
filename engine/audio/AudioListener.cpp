/*
 * Keeps the module's count of active listeners in step with enabling and disabling, and forwards
 * the static volume to the current world's module.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioModule.h"

namespace eng {

float AudioListener::volume() {
    AudioModule* m = AudioModule::Current();
    return m ? m->listenerVolume() : 1.0f;
}

void AudioListener::set_volume(float volume) {
    if (AudioModule* m = AudioModule::Current()) m->set_listenerVolume(volume);
}

void AudioListener::OnEnable() {
    module_ = AudioModule::Current();
    if (module_) module_->AddListener(this);
}

void AudioListener::OnDisable() {
    // Uses the stored module, so the count drops where it was raised even if another world is
    // current by now.
    if (module_) module_->RemoveListener(this);
    module_ = nullptr;
}

}  // namespace eng
