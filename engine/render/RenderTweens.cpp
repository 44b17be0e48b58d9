#include "engine/render/RenderTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"

namespace eng {

Tween DOColor(SpriteRenderer* renderer, const Color& to, float duration) {
    if (!renderer) return {};
    // The tween is bound to the renderer, so it never outlives the pointer it captures.
    return DOTween::ToColor([renderer] { return renderer->color; },
                            [renderer](const Color& c) { renderer->color = c; }, to, duration, TweenMask::RGBA)
        .SetTarget(renderer);
}

Tween DOFade(SpriteRenderer* renderer, float alpha, float duration) {
    if (!renderer) return {};
    return DOTween::ToAlpha([renderer] { return renderer->color; },
                            [renderer](const Color& c) { renderer->color = c; }, alpha, duration)
        .SetTarget(renderer);
}

}  // namespace eng
