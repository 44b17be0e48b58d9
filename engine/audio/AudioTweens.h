#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

namespace eng {

// Tweens a source's volume to `volume` over `duration` seconds; the tween dies with the source,
// and Tweens::Kill(source) stops it.
Tween DOFade(AudioSource* source, float volume, float duration);

}  // namespace eng
