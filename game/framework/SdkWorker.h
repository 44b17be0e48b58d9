#pragma once
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {
class MainThreadQueue;
}

// The thread a native SDK calls back on. The desktop stand-ins hand every callback to it, and it
// passes each on through the main-thread queue, so game code sees its callbacks exactly as it
// would a real SDK's: later, from another thread, run by the frame that drains the queue.
class SdkWorker {
public:
    using Callback = std::function<void()>;

    explicit SdkWorker(eng::MainThreadQueue& mainThread);
    // Callbacks not yet passed on are dropped: their owner is going away.
    ~SdkWorker();
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;

    // An empty callback is nothing to report.
    void Report(Callback callback);

    // The running world's main-thread queue, or null (logged, naming `user`) in a world without one.
    static eng::MainThreadQueue* MainThreadOfWorld(const char* user);

private:
    void Run(std::stop_token stop);

    // Held weakly: a worker kept past its world (its owner leaked, or a callback still holds it)
    // drops what it reports instead of posting into a queue that is gone.
    std::weak_ptr<eng::MainThreadQueue> mainThread_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<Callback> waiting_;
    std::jthread worker_;
};
