#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/HttpResult.h"
#include "engine/platform/PlatformSettings.h"

namespace eng {

class MainThreadQueue;

// GET requests on worker threads, at most maxConcurrent at once; the rest wait in order. Each
// completion is posted to the main-thread queue, so callbacks run at the start of a frame.
// Requests still running at shutdown are cut off and their callbacks dropped.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResult&)>;

    HttpClient(HttpSettings settings, MainThreadQueue& completions);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void GetText(std::string url, Callback done);
    // The same transfer as GetText; the result's bytes() are the body (images, for textures).
    void GetBytes(std::string url, Callback done);
    // The body goes to a temporary file beside `file`, renamed to it when complete, removed on failure.
    void GetFile(std::string url, std::filesystem::path file, Callback done);
    // Answers a request that breaks the policy before it is made: done gets Refused with the
    // reason, on the main thread like every other answer.
    void Refuse(std::string url, std::string reason, Callback done);

    int maxConcurrent() const;
    void set_maxConcurrent(int count);
    const HttpSettings& settings() const { return settings_; }
    void Shutdown();

private:
    struct Job {
        std::string url;
        std::filesystem::path file;
        Callback done;
    };

    void Enqueue(Job job);
    void StartWorkersLocked();
    void WorkerLoop();
    void Deliver(Callback done, HttpResult result);

    const HttpSettings settings_;
    MainThreadQueue& completions_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<std::thread> workers_;
    int maxConcurrent_;
    int running_ = 0;
    std::atomic<bool> stopping_{false};
};

}  // namespace eng
