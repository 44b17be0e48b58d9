/*
 * Implements the chainable tween handle. Each call resolves the handle through get() and does
 * nothing when that yields null, yet the setters still return the handle so that a chain can go
 * on. Settings and pause flags are written straight into the shared tweener, while completing,
 * killing, restarting and rewinding go through the current world's manager.
 */
#include "engine/tween/Tween.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {
TweenManager& Manager() { return World::Current().tweens(); }
}  // namespace

Tween& Tween::SetEase(Ease e) {
    if (Tweener* t = get()) t->ease = e;
    return *this;
}

Tween& Tween::SetLoops(int passes, LoopType type) {
    if (Tweener* t = get()) {
        // Any negative count becomes the one endless value, so -5 is stored as -1.
        t->loops = passes < 0 ? -1 : passes;
        t->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (Tweener* t = get()) t->delay = seconds;
    return *this;
}

Tween& Tween::SetRelative(bool on) {
    if (Tweener* t = get()) t->relative = on;
    return *this;
}

Tween& Tween::SetSpeedBased(bool on) {
    if (Tweener* t = get()) t->speedBased = on;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (Tweener* t = get()) t->unscaledTime = unscaledTime;
    return *this;
}

Tween& Tween::SetAutoKill(bool on) {
    if (Tweener* t = get()) t->autoKill = on;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (Tweener* t = get()) {
        t->owner = target;
        // A null target also drops the life token, and get() then stops tying the handle to an
        // object's life.
        t->ownerLife = target ? target->lifeToken() : nullptr;
    }
    return *this;
}

Tween& Tween::From(bool relative) {
    Tweener* t = get();
    // Only a plain start-to-end tween that has not started can be swapped; otherwise the call
    // changes nothing.
    if (!t || t->started || t->shape != Tweener::Shape::Lerp) return *this;
    const Vector4 current = t->Read();
    // With a current value of 4 and an end value of 10, the tween runs from 10 to 4, or from 14 to
    // 4 when relative.
    const Vector4 from = relative ? current + t->endValue : t->endValue;
    // Parts outside the mask keep the current value.
    for (int i = 0; i < 4; ++i) {
        const bool driven = t->mask & (1u << i);
        t->startValue[i] = driven ? from[i] : current[i];
        t->endValue[i] = current[i];
    }
    t->hasStartValue = true;
    // endValue is now an absolute value, so a relative flag set earlier in the chain must not make
    // it an offset again.
    t->relative = false;
    t->Write(t->startValue);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (Tweener* t = get()) t->onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (Tweener* t = get()) t->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (Tweener* t = get()) t->onComplete = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    Tweener* t = get();
    if (!t) return;
    if (complete) Manager().Complete(*t);
    Manager().Kill(*t);
}

void Tween::Complete() {
    if (Tweener* t = get()) Manager().Complete(*t);
}

Tween& Tween::Pause() {
    if (Tweener* t = get()) t->paused = true;
    return *this;
}

Tween& Tween::Play() {
    if (Tweener* t = get()) t->paused = false;
    return *this;
}

void Tween::PlayForward() {
    // A completed tween is left alone, whereas PlayBackwards clears the complete flag and so can
    // run a kept tween back from its end.
    if (Tweener* t = get(); t && !t->complete) {
        t->backwards = false;
        t->paused = false;
    }
}

void Tween::PlayBackwards() {
    if (Tweener* t = get(); t && t->started) {
        t->backwards = true;
        t->complete = false;
        t->paused = false;
    }
}

void Tween::Restart(bool includeDelay) {
    if (Tweener* t = get()) Manager().Restart(*t, includeDelay);
}

void Tween::Rewind() {
    if (Tweener* t = get()) Manager().Rewind(*t);
}

bool Tween::IsPlaying() const {
    const Tweener* t = get();
    // Looks at two flags only, so a tween still waiting out its delay counts as playing unless
    // paused.
    return t && !t->paused && !t->complete;
}

bool Tween::IsComplete() const {
    const Tweener* t = get();
    return t && t->complete;
}

float Tween::Duration() const {
    const Tweener* t = get();
    return t ? t->duration : 0;
}

}  // namespace eng
