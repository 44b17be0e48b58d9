#pragma once
#include <cstdint>

#include "engine/audio/AudioMixer.h"

namespace eng {

// The SDL output device. Its audio thread pulls float frames from a mixer; the main thread reaches
// that mixer only between Lock and Unlock.
class SdlAudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() { Close(); }
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the default device as close to the request as it allows (read the result from
    // frequency(), channels(), bufferFrames()). False, logged, when there is none.
    bool Open(int frequency, int channels, int bufferFrames);
    // Starts pulling from mixer, which must outlive the device or its Close.
    void Start(AudioMixer* mixer);
    void Close();
    bool isOpen() const { return device_ != 0; }

    void Lock() const;
    void Unlock() const;

    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int bufferFrames() const { return bufferFrames_; }

private:
    static void Callback(void* self, uint8_t* stream, int bytes);

    uint32_t device_ = 0;
    AudioMixer* mixer_ = nullptr;
    int frequency_ = 0, channels_ = 0, bufferFrames_ = 0;
};

}  // namespace eng
