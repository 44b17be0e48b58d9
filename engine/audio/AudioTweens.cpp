#include "engine/audio/AudioTweens.h"

#include "engine/tween/DOTween.h"

namespace eng {

Tween DOFade(AudioSource* source, float volume, float duration) {
    if (!source) return {};
    // The raw pointer is safe: the tween is bound to the source's life.
    return DOTween::To([source] { return source->volume(); }, [source](float v) { source->set_volume(v); }, volume,
                       duration)
        .SetTarget(source);
}

}  // namespace eng
