#pragma once
#include <cstdint>
#include <memory>

#include "engine/time/RoutineScheduler.h"

namespace eng {

// A started routine, as StartCoroutine returns it. Tests false once the routine finished or was
// stopped; safe to keep after the world is gone.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(const std::shared_ptr<RoutineScheduler::Task>& task, uint32_t generation)
        : task_(task), generation_(generation) {}

    bool IsRunning() const {
        auto t = task_.lock();
        return t && t->live && !t->stopRequested && t->generation == generation_;
    }
    explicit operator bool() const { return IsRunning(); }

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineScheduler::Task> task_;
    uint32_t generation_ = 0;
};

}  // namespace eng
