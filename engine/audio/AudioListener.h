#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"

namespace eng {

class AudioModule;

// Where sound is heard. A scene has one active listener; without one, sources play silently.
class AudioListener : public Behaviour {
public:
    static void Reflect(FieldTable<AudioListener>&) {}

    // The overall volume, 0..1, of the current world's sound.
    static float volume();
    static void set_volume(float volume);

    void OnEnable() override;
    void OnDisable() override;

private:
    AudioModule* module_ = nullptr;  // the module this listener counts in, while enabled
};

}  // namespace eng
