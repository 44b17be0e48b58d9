#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

// Owns and updates every tween, once a frame after the routine pass. Tween objects are pooled so
// the steady state allocates nothing.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A fresh tween with default settings, first updated in this frame's tween pass (or the next
    // one when made during the pass).
    std::shared_ptr<Tweener> Create(Tweener::Target target, const Object* owner);
    void Update();

    // Controls used by handles.
    void Kill(Tweener& t);
    void Complete(Tweener& t);
    void Restart(Tweener& t, bool includeDelay);
    void Rewind(Tweener& t);

    // Every tween bound to owner; returns how many.
    int KillOwnedBy(const Object* owner, bool complete);
    void KillAll(bool complete);
    bool IsTweening(const Object* owner) const;
    int playingCount() const;

private:
    // False (and killed) once the tween or what it drives is gone.
    bool StillAlive(Tweener& t);
    bool EnsureStarted(Tweener& t);
    void Advance(Tweener& t, float dt);
    void AdvanceGuarded(Tweener& t, float dt);
    void Finish(Tweener& t);
    void Compact();

    std::vector<std::shared_ptr<Tweener>> slots_;
    std::vector<Tweener*> active_;  // creation order; killed ones until the next compaction
    std::vector<size_t> free_;      // indices in slots_
    bool hasDead_ = false;
};

}  // namespace eng
