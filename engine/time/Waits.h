#pragma once
#include <coroutine>
#include <memory>
#include <utility>

#include "engine/time/RoutineScheduler.h"

namespace eng {

class AsyncOperation;

// The waits a routine may co_await. Each resumes in a later frame than the one it began in
// (EndOfFrame: at the end of this frame). Predicates are evaluated once when awaited and then once
// a frame in the routine pass.
//
// g++ 12 frees a capturing lambda twice when it and a co_await share one full expression: bind the
// lambda to a local first (`auto ready = [this] { ... }; co_await WaitUntil(ready);`).

namespace detail {
struct SuspendOn {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { RoutineScheduler::SuspendRunning(h, wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame : detail::SuspendOn {
    NextFrame() { wait.kind = RoutineWait::Kind::NextFrame; }
};

// Scaled game time; 0 still waits for the next routine pass.
struct WaitForSeconds : detail::SuspendOn {
    explicit WaitForSeconds(float seconds) {
        wait.kind = RoutineWait::Kind::Seconds;
        wait.seconds = seconds;
    }
};

struct WaitForSecondsRealtime : detail::SuspendOn {
    explicit WaitForSecondsRealtime(float seconds) {
        wait.kind = RoutineWait::Kind::SecondsRealtime;
        wait.seconds = seconds;
    }
};

// After the frame is drawn.
struct EndOfFrame : detail::SuspendOn {
    EndOfFrame() { wait.kind = RoutineWait::Kind::EndOfFrame; }
};

template <class Predicate, bool ResumeWhen>
class WaitForCondition {
public:
    explicit WaitForCondition(Predicate p) : predicate_(std::move(p)) {}
    bool await_ready() const { return static_cast<bool>(predicate_()) == ResumeWhen; }
    void await_suspend(std::coroutine_handle<> h) const {
        RoutineWait w;
        w.kind = ResumeWhen ? RoutineWait::Kind::Until : RoutineWait::Kind::While;
        w.predicate = &Call;
        w.predicateObject = this;
        RoutineScheduler::SuspendRunning(h, w);
    }
    void await_resume() const noexcept {}

private:
    static bool Call(const void* self) {
        auto* me = static_cast<const WaitForCondition*>(self);
        return static_cast<bool>(me->predicate_());
    }
    mutable Predicate predicate_;
};

// Resumes once the predicate is true.
template <class Predicate>
struct WaitUntil : WaitForCondition<Predicate, true> {
    explicit WaitUntil(Predicate p) : WaitForCondition<Predicate, true>(std::move(p)) {}
};
template <class Predicate>
WaitUntil(Predicate) -> WaitUntil<Predicate>;

// Resumes once the predicate is false.
template <class Predicate>
struct WaitWhile : WaitForCondition<Predicate, false> {
    explicit WaitWhile(Predicate p) : WaitForCondition<Predicate, false>(std::move(p)) {}
};
template <class Predicate>
WaitWhile(Predicate) -> WaitWhile<Predicate>;

// Resumes once a scene load or unload is done (`co_await world.LoadSceneAsync(...)` works too).
class WaitForAsync {
public:
    explicit WaitForAsync(std::shared_ptr<AsyncOperation> op) : op_(std::move(op)) {}
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<AsyncOperation> op_;
};

inline WaitForAsync operator co_await(std::shared_ptr<AsyncOperation> op) { return WaitForAsync(std::move(op)); }

}  // namespace eng
