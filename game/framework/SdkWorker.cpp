/*
 * Moves callbacks from reporting threads to the main-thread queue through one worker thread.
 * Report appends under the mutex and wakes Run, which takes the whole batch and posts it in
 * arrival order.
 */
#include "game/framework/SdkWorker.h"

#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformModule.h"

SdkWorker::SdkWorker(eng::MainThreadQueue& mainThread)
    : mainThread_(mainThread.weak_from_this()), worker_([this](std::stop_token stop) { Run(stop); }) {}

SdkWorker::~SdkWorker() {
    worker_.request_stop();
    worker_.join();
}

void SdkWorker::Report(Callback callback) {
    if (!callback) return;
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(callback));
    }
    wake_.notify_one();
}

eng::MainThreadQueue* SdkWorker::MainThreadOfWorld(const char* user) {
    eng::PlatformModule* platform = eng::PlatformModule::Find(user);
    return platform ? &platform->mainThreadQueue() : nullptr;
}

void SdkWorker::Run(std::stop_token stop) {
    std::vector<Callback> passing;
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [&] { return !waiting_.empty(); })) {
        // Taking the batch in one swap lets the posting run unlocked, so Report is not held up by
        // it.
        passing.swap(waiting_);
        lock.unlock();
        if (std::shared_ptr<eng::MainThreadQueue> queue = mainThread_.lock())
            for (Callback& callback : passing) queue->Post(std::move(callback));
        // Must be empty before the next swap, which hands this vector back as waiting_.
        passing.clear();
        lock.lock();
    }
}
