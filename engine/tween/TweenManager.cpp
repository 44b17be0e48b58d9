/*
 * Pools the tweens and moves the live ones forward once per Update. Create takes a free slot or
 * adds one and lists the tween in active_; Advance then runs the delay, starts the tween, writes
 * its value and finishes it. Kill only marks a tween dead, and Compact, run at both ends of
 * Update, drops it from active_ and frees its slot. Callbacks may therefore kill or create tweens
 * in the middle of a loop without shifting the indices or reusing an object still in hand.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

// " on <object>" for a log line, when the tween's owner still lives.
std::string OwnerPlace(const Tweener& t) {
    // The token is checked before owner is touched, since owner is a raw pointer that may dangle
    // once the object is gone.
    if (!t.ownerLife || !t.ownerLife->alive) return {};
    const auto* c = dynamic_cast<const Component*>(t.owner);
    const GameObject* go = c ? c->gameObject() : dynamic_cast<const GameObject*>(t.owner);
    return go ? " on " + go->name() : std::string();
}

}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

std::shared_ptr<Tweener> TweenManager::Create(Tweener::Target target, const Object* owner) {
    size_t slot;
    if (free_.empty()) {
        slot = slots_.size();
        slots_.push_back(std::make_shared<Tweener>());
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    const std::shared_ptr<Tweener>& t = slots_[slot];
    // The generation outlives the reset, so a number noted during the slot's earlier life does not
    // match the new tween.
    const uint32_t generation = t->generation;
    *t = Tweener{};
    t->generation = generation;
    t->slot = slot;
    t->target = target;
    t->owner = owner;
    if (owner) t->ownerLife = owner->lifeToken();
    t->live = true;
    active_.push_back(t.get());
    return t;
}

void TweenManager::Update() {
    Compact();
    const float dt = Time::deltaTime(), unscaledDt = Time::unscaledDeltaTime();
    // Tweens made during the pass start in the next one.
    const size_t count = active_.size();
    // Goes by index because a callback that creates a tween can reallocate active_. The Tweener
    // itself stays put, as slots_ holds it by shared_ptr.
    for (size_t i = 0; i < count; ++i) {
        Tweener& t = *active_[i];
        if (t.live) AdvanceGuarded(t, t.unscaledTime ? unscaledDt : dt);
    }
    Compact();
}

// A callback or setter that throws would throw again every frame: the tween is logged and killed.
void TweenManager::AdvanceGuarded(Tweener& t, float dt) {
    try {
        Advance(t, dt);
    } catch (const std::exception& e) {
        Debug::LogError("Tween" + OwnerPlace(t) + " failed: " + e.what());
        Kill(t);
    }
}

bool TweenManager::StillAlive(Tweener& t) {
    const bool ownerGone = t.ownerLife && !t.ownerLife->alive;
    if (ownerGone || (t.transformLife && !t.transformLife->alive)) Kill(t);
    return t.live;
}

// Startup sets the started flag before onStart runs, so a callback that completes this same tween
// does not start it twice.
bool TweenManager::EnsureStarted(Tweener& t) {
    if (t.started) return true;
    t.Startup();
    if (t.onStart) t.onStart();
    // The callback may have killed the tween or destroyed what it drives.
    return StillAlive(t);
}

void TweenManager::Advance(Tweener& t, float dt) {
    if (!StillAlive(t)) return;
    if (t.paused || t.complete) return;
    if (!t.backwards && t.delayElapsed < t.delay) {
        t.delayElapsed += dt;
        if (t.delayElapsed < t.delay) return;
        // Time left over from the delay goes into the run: with delay 0.5, delayElapsed 0.4 and dt
        // 0.2, the tween begins 0.1 in.
        dt = t.delayElapsed - t.delay;
    }
    // Must come before totalDuration is read, because Startup turns a speed into a duration.
    if (!EnsureStarted(t)) return;
    t.elapsed += t.backwards ? -dt : dt;
    bool done = false;
    if (t.backwards && t.elapsed <= 0) {
        // Played back to its start: it waits there, as a rewound tween does.
        t.elapsed = 0;
        t.paused = true;
    } else if (!t.endless() && t.elapsed >= t.totalDuration()) {
        t.elapsed = t.totalDuration();
        done = true;
    }
    t.ApplyAt(t.elapsed);
    if (t.onUpdate) t.onUpdate();
    // onUpdate may have killed the tween, and then onComplete must not fire.
    if (done && t.live) Finish(t);
}

void TweenManager::Finish(Tweener& t) {
    // Set before the callback, so that a Complete call made from inside it returns at once instead
    // of recursing.
    t.complete = true;
    if (t.onComplete) t.onComplete();
    if (t.live && t.autoKill) Kill(t);
}

void TweenManager::Kill(Tweener& t) {
    // A second kill does nothing, so the generation goes up once per life.
    if (!t.live) return;
    t.live = false;
    ++t.generation;
    hasDead_ = true;
}

void TweenManager::Complete(Tweener& t) {
    // An endless tween has no end to jump to and is left alone. EnsureStarted comes last because
    // it has effects: it reads the start value and calls onStart.
    if (!StillAlive(t) || t.endless() || t.complete || !EnsureStarted(t)) return;
    t.delayElapsed = t.delay;
    t.backwards = false;
    t.elapsed = t.totalDuration();
    t.ApplyAt(t.elapsed);
    if (t.onUpdate) t.onUpdate();
    if (t.live) Finish(t);
}

void TweenManager::Restart(Tweener& t, bool includeDelay) {
    if (!StillAlive(t)) return;
    // Rewind leaves the tween paused, so the flag is cleared after it. The start value is not read
    // again.
    Rewind(t);
    if (!includeDelay) t.delayElapsed = t.delay;
    t.paused = false;
}

void TweenManager::Rewind(Tweener& t) {
    if (!StillAlive(t)) return;
    t.elapsed = 0;
    t.delayElapsed = 0;
    t.backwards = false;
    t.complete = false;
    t.paused = true;
    // Before Startup there is no start value or change to write.
    if (t.started) t.WriteStart();
}

int TweenManager::KillOwnedBy(const Object* owner, bool complete) {
    int killed = 0;
    // The size is read afresh on each turn, so tweens that a completion callback adds for the same
    // owner are killed too.
    for (size_t i = 0; i < active_.size(); ++i) {
        Tweener& t = *active_[i];
        if (!t.live || t.owner != owner) continue;
        if (complete) Complete(t);
        Kill(t);
        ++killed;
    }
    return killed;
}

void TweenManager::KillAll(bool complete) {
    for (size_t i = 0; i < active_.size(); ++i) {
        if (complete) Complete(*active_[i]);
        Kill(*active_[i]);
    }
}

bool TweenManager::IsTweening(const Object* owner) const {
    // A tween still waiting out its delay counts as tweening, since it is neither paused nor
    // complete.
    return std::any_of(active_.begin(), active_.end(),
                       [owner](const Tweener* t) { return t->live && t->owner == owner && !t->paused && !t->complete; });
}

int TweenManager::playingCount() const {
    return static_cast<int>(std::count_if(active_.begin(), active_.end(),
                                          [](const Tweener* t) { return t->live && !t->paused && !t->complete; }));
}

void TweenManager::Compact() {
    if (!hasDead_) return;
    hasDead_ = false;
    std::erase_if(active_, [this](Tweener* t) {
        if (t->live) return false;
        // Let go of what the callbacks hold now rather than at the slot's next use.
        t->onStart = t->onUpdate = t->onComplete = nullptr;
        t->getFloat = nullptr;
        t->setFloat = nullptr;
        t->getColor = nullptr;
        t->setColor = nullptr;
        free_.push_back(t->slot);
        return true;
    });
}

}  // namespace eng
