#include "engine/audio/AudioTweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace eng {

Tween DOFade(AudioSource* source, float volume, float duration) {
    if (!source) return {};
    // Weak, because a caller may bind the tween to another object with SetTarget.
    const Ref<AudioSource> s(source);
    return Tweens::To([s] { return s ? s->volume() : 0.0f; },
                       [s](float v) {
                           if (s) s->set_volume(v);
                       },
                       volume, duration)
        .SetTarget(source);
}

}  // namespace eng
