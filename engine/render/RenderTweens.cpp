/*
 * Animates a sprite renderer's colour or alpha by giving the tween system a getter and a setter
 * that close over a checked reference to the renderer. SetTarget ties the resulting tween to that
 * renderer.
 */
#include "engine/render/RenderTweens.h"

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace eng {

namespace {

// Weak, because a caller may bind the tween to another object with SetTarget.
std::function<Color()> ColorGetter(const Ref<SpriteRenderer>& r) {
    return [r] { return r ? r->color : Color(); };
}

std::function<void(const Color&)> ColorSetter(const Ref<SpriteRenderer>& r) {
    return [r](const Color& c) {
        // A tween still running after its renderer is gone writes nothing instead of touching a
        // dead object.
        if (r) r->color = c;
    };
}

}  // namespace

Tween DOColor(SpriteRenderer* renderer, const Color& to, float duration) {
    if (!renderer) return {};
    const Ref<SpriteRenderer> r(renderer);
    return Tweens::ToColor(ColorGetter(r), ColorSetter(r), to, duration, TweenMask::RGBA).SetTarget(renderer);
}

Tween DOFade(SpriteRenderer* renderer, float alpha, float duration) {
    if (!renderer) return {};
    const Ref<SpriteRenderer> r(renderer);
    return Tweens::ToAlpha(ColorGetter(r), ColorSetter(r), alpha, duration).SetTarget(renderer);
}

}  // namespace eng
