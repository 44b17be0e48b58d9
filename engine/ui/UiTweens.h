#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class Graphic;

// Colour and alpha tweens of a UI graphic, bound to it: they die with it. DOFade writes only the
// alpha, so it may run beside a colour tween. A null graphic gives a dead handle.
Tween DOColor(Graphic* graphic, const Color& to, float duration);
Tween DOFade(Graphic* graphic, float alpha, float duration);

}  // namespace eng
