/*
 * Builds float and colour tweens over a getter and a setter and forwards group controls to the
 * current world's manager. Each builder takes a pooled tween, fills in its fields and wraps it in
 * a handle; nothing is read or written until the manager first advances it. The tweens begin
 * without an owner, so whatever the functions capture must stay valid until the tween ends or is
 * bound to an object.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {
// Looked up on each call, so a tween goes to the world that is current at that moment.
TweenManager& Manager() { return World::Current().tweens(); }

std::shared_ptr<Tweener> NewColorTween(std::function<Color()> getter, std::function<void(const Color&)> setter,
                                       float duration, uint8_t channels) {
    auto t = Manager().Create(Tweener::Target::Color, nullptr);
    t->getColor = std::move(getter);
    t->setColor = std::move(setter);
    t->duration = duration;
    t->mask = channels;
    return t;
}
}  // namespace

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    auto t = Manager().Create(Tweener::Target::Float, nullptr);
    t->getFloat = std::move(getter);
    t->setFloat = std::move(setter);
    t->endValue = Vector4(endValue, 0, 0, 0);
    t->mask = TweenMask::X;
    t->duration = duration;
    return Tween(t);
}

Tween Tweens::ToColor(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& endValue,
                       float duration, uint8_t channels) {
    auto t = NewColorTween(std::move(getter), std::move(setter), duration, channels);
    t->endValue = Vector4(endValue.r, endValue.g, endValue.b, endValue.a);
    return Tween(t);
}

Tween Tweens::ToAlpha(std::function<Color()> getter, std::function<void(const Color&)> setter, float endAlpha,
                       float duration) {
    auto t = NewColorTween(std::move(getter), std::move(setter), duration, TweenMask::A);
    // The zeros are never written: the mask covers alpha alone, and Startup gives the other
    // channels no change.
    t->endValue = Vector4(0, 0, 0, endAlpha);
    return Tween(t);
}

// A null target matches the live tweens that are bound to nothing.
int Tweens::Kill(const Object* target, bool complete) { return Manager().KillOwnedBy(target, complete); }
void Tweens::KillAll(bool complete) { Manager().KillAll(complete); }
bool Tweens::IsTweening(const Object* target) { return Manager().IsTweening(target); }
int Tweens::TotalPlayingTweens() { return Manager().playingCount(); }

}  // namespace eng
