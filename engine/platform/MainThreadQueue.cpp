/*
 * Collects tasks under a mutex and runs them in batches on the thread that calls Drain, logging a
 * task's exception so that the rest of the batch still runs.
 */
#include "engine/platform/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"

namespace eng {

void MainThreadQueue::Post(Task task) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(task));
    }
    posted_.notify_all();
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return;
        running_.swap(pending_);
    }
    // Runs unlocked so that a task may Post. running_ has no guard, so Drain must not be called
    // from a task or from two threads at once.
    for (Task& task : running_) {
        try {
            task();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("MainThreadQueue: a posted task failed: ") + e.what());
        } catch (...) {
            Debug::LogError("MainThreadQueue: a posted task failed with an unknown error");
        }
    }
    running_.clear();
}

bool MainThreadQueue::WaitForTask(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, timeout, [this] { return !pending_.empty(); });
}

size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace eng
