/*
 * Opens an SDL output and has its audio thread fill each buffer from a mixer. Open must succeed
 * before Start, which hands over the mixer and sets the device running; Close ends both, and a
 * second Close does nothing. mixer_ is shared with the audio thread, so Start changes it under the
 * device lock.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/core/Debug.h"

namespace eng {

bool SdlAudioDevice::Open(int frequency, int channels, int bufferFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("Audio: SDL audio unavailable: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec got{};
    // Frequency, channels and buffer may differ; the sample format stays float.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE |
                                      SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_ == 0) {
        Debug::LogWarning(std::string("Audio: cannot open an audio device: ") + SDL_GetError());
        // Balances the SDL_InitSubSystem above, since device_ is 0 after this failure and Close
        // would return early.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    frequency_ = got.freq;
    channels_ = got.channels;
    bufferFrames_ = got.samples;
    return true;
}

void SdlAudioDevice::Start(AudioMixer* mixer) {
    Lock();
    mixer_ = mixer;
    Unlock();
    // SDL opens devices paused; this lets the callbacks begin, once mixer_ is set.
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioDevice::Close() {
    if (device_ == 0) return;
    // Closed first, so no callback is still using mixer_ when it is cleared.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
    mixer_ = nullptr;
}

void SdlAudioDevice::Lock() const {
    if (device_) SDL_LockAudioDevice(device_);
}

void SdlAudioDevice::Unlock() const {
    if (device_) SDL_UnlockAudioDevice(device_);
}

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    if (!device->mixer_) {
        std::memset(stream, 0, static_cast<size_t>(bytes));
        return;
    }
    // A frame holds one float per channel: 4096 bytes in stereo are 4096 / 8 = 512 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * device->channels_);
    device->mixer_->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace eng
