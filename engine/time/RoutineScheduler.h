#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AsyncOperation;
class MonoBehaviour;
class Routine;
class RoutineHandle;
struct TimeState;

// What a suspended routine waits for; written by the waits in Waits.h.
struct RoutineWait {
    enum class Kind : uint8_t { NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until, While, Async };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
    bool (*predicate)(const void*) = nullptr;
    const void* predicateObject = nullptr;
    const AsyncOperation* operation = nullptr;
};

// Runs the routines of every behaviour: starts them, resumes them in start order in the frame's
// routine pass and end-of-frame pass, and destroys them when they finish or are stopped.
class RoutineScheduler {
public:
    // One started routine. Pooled: a slot is reused once its routine is gone (generation tells
    // old handles apart).
    struct Task {
        std::coroutine_handle<> root;
        std::coroutine_handle<> current;  // the innermost routine, where it resumes
        MonoBehaviour* owner = nullptr;
        std::string name;
        RoutineWait wait;
        int waitFrame = 0;
        uint64_t waitPass = 0;
        double due = 0;
        uint32_t generation = 0;
        size_t slot = 0;  // index in slots_, for handles
        bool live = false;
        bool running = false;
        bool stopRequested = false;
    };

    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. owner may be null (a routine of no object).
    RoutineHandle Start(MonoBehaviour* owner, std::string name, Routine routine);
    // Stops the routine when it belongs to owner.
    void Stop(const RoutineHandle& handle, const MonoBehaviour* owner);
    void StopNamed(const MonoBehaviour* owner, std::string_view name);
    void StopAllOwnedBy(const MonoBehaviour* owner);

    // Step 6 of the frame: routines waiting for a frame, seconds, a condition or a load.
    void ResumeFramePass();
    // Step 11: routines waiting for the end of the frame.
    void ResumeEndOfFramePass();

    size_t runningCount() const;

    // Called by the waits while a routine suspends, and by a routine that failed.
    static void SuspendRunning(std::coroutine_handle<> at, const RoutineWait& wait);
    static void FailRunning(std::string_view what);

private:
    Task& Acquire();
    void Resume(Task& t);
    void RequestStop(Task& t);
    void Release(Task& t);
    void Compact();
    static bool Ready(const Task& t, const TimeState& time);

    std::vector<std::shared_ptr<Task>> slots_;
    std::vector<Task*> order_;  // live tasks in start order (dead ones until the next compaction)
    std::vector<Task*> free_;  // dead tasks out of order_, ready for reuse
    uint64_t endPass_ = 0;
    bool hasDead_ = false;
};

}  // namespace eng
