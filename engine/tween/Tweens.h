#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class Object;

// Tweens of any value through a getter and a setter, and the controls over groups of tweens.
// The render, UI and audio modules build their colour, alpha and volume tweens on these, bound
// to their component with SetTarget so the tween dies with it.
class Tweens {
public:
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    // Only the channels in `channels` are written (TweenMask::RGB, A, RGBA): an RGB tween and an
    // alpha tween may run on one colour together.
    static Tween ToColor(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& endValue,
                         float duration, uint8_t channels = TweenMask::RGBA);
    static Tween ToAlpha(std::function<Color()> getter, std::function<void(const Color&)> setter, float endAlpha,
                         float duration);

    // Kills every tween of target (optionally completing it first); returns how many.
    static int Kill(const Object* target, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    static int TotalPlayingTweens();
};

}  // namespace eng
