#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace eng {

// Work that other threads hand to the main thread. Any thread may Post; the frame drains the
// queue once at its start, in posting order. A queue owned by a shared pointer (the platform
// module's) lets a thread that may outlive it hold it weakly.
class MainThreadQueue : public std::enable_shared_from_this<MainThreadQueue> {
public:
    using Task = std::function<void()>;

    void Post(Task task);
    // Runs every task posted before the call. A task posted while draining waits for the next
    // frame, so a task that re-posts itself cannot stall the frame.
    void Drain();
    // Blocks until a task is waiting or the time-out ends; true when a task is waiting.
    bool WaitForTask(std::chrono::milliseconds timeout);
    size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<Task> pending_;
    // Reused between drains so a frame with work does not allocate.
    std::vector<Task> running_;
};

}  // namespace eng
