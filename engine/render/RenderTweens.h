#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class SpriteRenderer;

// Colour tweens of a sprite renderer, bound to it: they die silently with it and
// Tweens::Kill(renderer) stops them. A null renderer gives a dead handle.
Tween DOColor(SpriteRenderer* renderer, const Color& to, float duration);
// Only the alpha channel moves, so a colour tween may run on the same renderer at once.
Tween DOFade(SpriteRenderer* renderer, float alpha, float duration);

}  // namespace eng
