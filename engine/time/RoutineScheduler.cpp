/*
 * Runs game routines as coroutines: each one executes at once up to its first wait, and two passes
 * then resume the tasks that are ready. A wait calls SuspendRunning, which writes the resume point
 * and the condition into the task named by the file-level running pointer; Resume sets that
 * pointer around every step. A stop only marks a task that is executing, and Resume destroys its
 * frame once control is back. Dead tasks stay in order_ until Compact, at the start of a pass,
 * moves them to free_ for reuse.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/time/Routine.h"

namespace eng {

namespace {
// The task being resumed (routines run one at a time, nested only when one starts another).
RoutineScheduler::Task* running = nullptr;
// Tolerance for time sums built from float frame steps.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    // Indexing stays valid if a destructor in a routine's frame starts another routine and order_
    // grows.
    for (size_t i = 0; i < order_.size(); ++i) Release(*order_[i]);
}

RoutineScheduler::Task& RoutineScheduler::Acquire() {
    if (free_.empty()) {
        slots_.push_back(std::make_shared<Task>());
        slots_.back()->slot = slots_.size() - 1;
        return *slots_.back();
    }
    Task* t = free_.back();
    free_.pop_back();
    return *t;
}

RoutineHandle RoutineScheduler::Start(MonoBehaviour* owner, std::string name, Routine routine) {
    if (!routine.valid()) return {};
    Task& t = Acquire();
    t.root = t.current = routine.Release();
    t.owner = owner;
    t.name = std::move(name);
    t.live = true;
    t.stopRequested = false;
    if (owner) ++owner->routineCount_;
    order_.push_back(&t);
    // The handle takes the generation before Resume: a routine that ends without waiting is
    // released in there, and the raised generation makes the returned handle test false.
    RoutineHandle handle(slots_[t.slot], t.generation);
    Resume(t);
    return handle;
}

void RoutineScheduler::Resume(Task& t) {
    // A routine may start another while it runs, so the outer task is put back for its own next
    // wait.
    Task* outer = running;
    running = &t;
    t.running = true;
    t.current.resume();
    t.running = false;
    running = outer;
    if (t.stopRequested || t.root.done()) Release(t);
}

void RoutineScheduler::RequestStop(Task& t) {
    if (!t.live || t.stopRequested) return;
    // The owner may be gone before a running routine reaches its next wait: forget it now.
    if (t.owner) --t.owner->routineCount_;
    // With the owner cleared here, the later Release does not lower routineCount_ a second time.
    t.owner = nullptr;
    t.stopRequested = true;
    if (!t.running) Release(t);
}

void RoutineScheduler::Release(Task& t) {
    if (!t.live) return;
    if (t.owner) --t.owner->routineCount_;
    // Cleared before destroy, so that a stop coming from a local's destructor returns early
    // instead of destroying the frame twice.
    t.live = false;
    t.owner = nullptr;
    ++t.generation;
    hasDead_ = true;
    // Destroying the frame runs the routine's local destructors, which may call back in here.
    std::coroutine_handle<> root = std::exchange(t.root, {});
    t.current = {};
    root.destroy();
}

void RoutineScheduler::Stop(const RoutineHandle& handle, const MonoBehaviour* owner) {
    auto t = handle.task_.lock();
    // The generation test keeps an old handle from stopping a newer routine in the same slot.
    if (!t || !t->live || t->generation != handle.generation_ || t->owner != owner) return;
    RequestStop(*t);
}

void RoutineScheduler::StopNamed(const MonoBehaviour* owner, std::string_view name) {
    if (!owner || owner->routineCount_ == 0) return;
    for (size_t i = 0; i < order_.size(); ++i)
        if (Task* t = order_[i]; t->live && t->owner == owner && t->name == name) RequestStop(*t);
}

void RoutineScheduler::StopAllOwnedBy(const MonoBehaviour* owner) {
    if (!owner || owner->routineCount_ == 0) return;
    for (size_t i = 0; i < order_.size(); ++i)
        if (Task* t = order_[i]; t->live && t->owner == owner) RequestStop(*t);
}

size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(
        std::count_if(order_.begin(), order_.end(), [](const Task* t) { return t->live && !t->stopRequested; }));
}

// Called only before a pass starts its loop, because removing entries during one would shift the
// indexes it walks.
void RoutineScheduler::Compact() {
    if (!hasDead_) return;
    hasDead_ = false;
    std::erase_if(order_, [this](Task* t) {
        if (t->live) return false;
        free_.push_back(t);
        return true;
    });
}

bool RoutineScheduler::Ready(const Task& t, const TimeState& time) {
    using Kind = RoutineWait::Kind;
    if (t.wait.kind == Kind::Async) return t.wait.operation->isDone;
    if (t.wait.kind == Kind::EndOfFrame || time.frameCount <= t.waitFrame) return false;
    switch (t.wait.kind) {
        // A wait of 0.5 begun at time 2 has due 2.5; a clock at 2.4999995 already passes, thanks
        // to the tolerance.
        case Kind::Seconds: return time.time + kTimeEpsilon >= t.due;
        case Kind::SecondsRealtime: return time.realtime + kTimeEpsilon >= t.due;
        case Kind::Until: return t.wait.predicate(t.wait.predicateObject);
        case Kind::While: return !t.wait.predicate(t.wait.predicateObject);
        default: return true;
    }
}

void RoutineScheduler::ResumeFramePass() {
    Compact();
    const TimeState& time = World::Current().time();
    // Routines started during the pass wait for the next one.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        Task& t = *order_[i];
        // Tested at each turn, as a routine resumed earlier in the loop may have stopped this one.
        if (t.live && !t.running && Ready(t, time)) Resume(t);
    }
}

void RoutineScheduler::ResumeEndOfFramePass() {
    Compact();
    // If endPass_ was 4 when a routine began to wait, its waitPass is 4 and this pass, now 5,
    // resumes it. If it awaits EndOfFrame again during the pass, waitPass becomes 5, which is not
    // below 5, so it stays suspended until pass 6.
    ++endPass_;
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        Task& t = *order_[i];
        if (t.live && !t.running && t.wait.kind == RoutineWait::Kind::EndOfFrame && t.waitPass < endPass_) Resume(t);
    }
}

void RoutineScheduler::SuspendRunning(std::coroutine_handle<> at, const RoutineWait& wait) {
    Task& t = *running;
    const TimeState& time = World::Current().time();
    t.current = at;
    t.wait = wait;
    t.waitFrame = time.frameCount;
    t.waitPass = World::Current().routines().endPass_;
    if (wait.kind == RoutineWait::Kind::Seconds) t.due = time.time + wait.seconds;
    if (wait.kind == RoutineWait::Kind::SecondsRealtime) t.due = time.realtime + wait.seconds;
}

void RoutineScheduler::FailRunning(std::string_view what) {
    Task* t = running;
    std::string where = t && t->owner ? " on " + t->owner->gameObject()->name() : std::string();
    std::string name = t && !t->name.empty() ? " '" + t->name + "'" : std::string();
    Debug::LogError("Routine" + name + where + " failed: " + std::string(what));
    // The failing task is still executing, so this only marks it; Resume then frees the frame.
    if (t) World::Current().routines().RequestStop(*t);
}

void Routine::promise_type::unhandled_exception() noexcept {
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        RoutineScheduler::FailRunning(e.what());
    } catch (...) {
        RoutineScheduler::FailRunning("unknown exception");
    }
}

bool WaitForAsync::await_ready() const noexcept { return !op_ || op_->isDone; }

void WaitForAsync::await_suspend(std::coroutine_handle<> h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Async;
    // The raw pointer holds during the wait because the awaiter, which shares ownership through
    // op_, lives in the suspended frame.
    w.operation = op_.get();
    RoutineScheduler::SuspendRunning(h, w);
}

}  // namespace eng
