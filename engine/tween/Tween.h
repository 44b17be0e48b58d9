#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Tweener.h"

namespace eng {

// A handle to a running tween, with chainable settings:
//   eng::DOMove(transform, target, 0.5f).SetEase(Ease::OutBack).OnComplete(fn);
// Settings take effect when the tween starts (after its delay), so set them in the creating
// statement. Every call on a dead handle (killed or completed tween) does nothing.
class Tween {
public:
    Tween() = default;
    Tween(const std::shared_ptr<Tweener>& t) : tweener_(t), generation_(t->generation) {}

    Tween& SetEase(Ease e);
    // passes: how many times it runs (-1 endless).
    Tween& SetLoops(int passes, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool on = true);
    // The duration given at creation is a speed in units (degrees) a second.
    Tween& SetSpeedBased(bool on = true);
    // Runs on unscaled time.
    Tween& SetUpdate(bool unscaledTime);
    // Kept (paused at its end) after completing, to be played again.
    Tween& SetAutoKill(bool on);
    // Binds the tween's life and Kill(target) to an object (getter/setter tweens).
    Tween& SetTarget(const Object* target);
    // Swaps start and end: jumps to the given value now and tweens back to the current one.
    Tween& From(bool relative = false);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);

    // Controls.
    void Kill(bool complete = false);
    void Complete();
    Tween& Pause();
    Tween& Play();
    void PlayForward();
    void PlayBackwards();
    void Restart(bool includeDelay = true);
    void Rewind();

    bool IsActive() const { return get() != nullptr; }
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration() const;
    explicit operator bool() const { return IsActive(); }

    // The state behind the handle, or null when the tween or what it drives is gone.
    Tweener* get() const {
        auto t = tweener_.lock();
        if (!t || !t->live || t->generation != generation_) return nullptr;
        return !t->ownerLife || t->ownerLife->alive ? t.get() : nullptr;
    }

private:
    std::weak_ptr<Tweener> tweener_;
    uint32_t generation_ = 0;
};

}  // namespace eng
