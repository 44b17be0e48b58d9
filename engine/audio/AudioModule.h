#pragma once
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/EngineModule.h"

namespace eng {

class AudioListener;

enum class AudioBackend { Null, Sdl };

struct AudioSettings {
    // Null keeps time with the frame clock and makes no sound (headless runs and tests).
    AudioBackend backend = AudioBackend::Null;
    int frequency = 44100;
    int channels = 2;
    int bufferFrames = 1024;
};

// Sound output: owns the mixer every AudioSource plays through and, for the SDL backend, the
// device that pulls from it. A device that cannot be opened falls back to the null backend.
class AudioModule : public EngineModule {
public:
    explicit AudioModule(AudioSettings settings = {});
    ~AudioModule() override;

    // The module of the current world, or nullptr.
    static AudioModule* Current();

    // The backend actually running (Null after a failed device open).
    AudioBackend backend() const { return backend_; }
    const SdlAudioDevice& device() const { return device_; }

    // The mixer, locked against the audio thread while this lives.
    class Access {
    public:
        explicit Access(AudioModule& m) : module_(m) { module_.device_.Lock(); }
        ~Access() { module_.device_.Unlock(); }
        Access(const Access&) = delete;
        Access& operator=(const Access&) = delete;
        AudioMixer* operator->() const { return module_.mixer_.get(); }

    private:
        AudioModule& module_;
    };
    Access Lock() { return Access(*this); }

    // Listeners: sound is heard only while one is active; the volume scales everything.
    void AddListener(AudioListener* listener);
    void RemoveListener(AudioListener* listener);
    float listenerVolume() const { return listenerVolume_; }
    void set_listenerVolume(float volume);

    void BeginFrame() override;
    void Shutdown() override;

private:
    void UpdateMasterVolume();

    AudioBackend backend_ = AudioBackend::Null;
    SdlAudioDevice device_;
    std::unique_ptr<AudioMixer> mixer_;
    int listenerCount_ = 0;
    float listenerVolume_ = 1;
};

}  // namespace eng
