/*
 * Builds both tweens from one getter and setter pair, so colour and fade read and write the
 * graphic the same way. Each closure tests its Ref first: with no graphic it reads a default
 * colour or writes nothing.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {

std::function<Color()> ColorGetter(const Ref<Graphic>& g) {
    return [g] { return g ? g->color() : Color(); };
}

std::function<void(const Color&)> ColorSetter(const Ref<Graphic>& g) {
    return [g](const Color& c) {
        if (g) g->set_color(c);
    };
}

}  // namespace

Tween DOColor(Graphic* graphic, const Color& to, float duration) {
    if (!graphic) return {};
    const Ref<Graphic> g(graphic);
    return Tweens::ToColor(ColorGetter(g), ColorSetter(g), to, duration).SetTarget(graphic);
}

Tween DOFade(Graphic* graphic, float alpha, float duration) {
    if (!graphic) return {};
    const Ref<Graphic> g(graphic);
    return Tweens::ToAlpha(ColorGetter(g), ColorSetter(g), alpha, duration).SetTarget(graphic);
}

}  // namespace eng
