/*
 * Carries out GET requests as jobs that worker threads take from one queue and run through
 * HttpTransfer. mutex_ guards that queue and the counts that decide whether a worker may take the
 * next job, and it is released during a transfer. Results and refusals both leave through Deliver,
 * which posts the logging and the callback to the completion queue. Once Shutdown has set
 * stopping_, the client does not start again.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/internal/HttpTransfer.h"
#include "engine/platform/MainThreadQueue.h"

namespace eng {

namespace {

void InitCurlOnce() {
    // The static is initialised once per process, even when clients are built on several threads;
    // a failure is remembered and logged for each later client too.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready) Debug::LogError("Http: libcurl failed to initialise");
}

void LogFailure(const HttpResult& r) {
    if (r.ok()) return;
    std::string line = "Http: GET " + r.url + " " + EnumName(r.outcome);
    if (!r.error.empty()) line += ": " + r.error;
    if (r.outcome == HttpOutcome::Refused) Debug::LogError(line);
    else Debug::LogWarning(line);
}

}  // namespace

HttpClient::HttpClient(HttpSettings settings, MainThreadQueue& completions)
    : settings_(std::move(settings)), completions_(completions),
      maxConcurrent_(std::max(1, settings_.maxConcurrent)) {
    InitCurlOnce();
}

HttpClient::~HttpClient() { Shutdown(); }

void HttpClient::GetText(std::string url, Callback done) { Enqueue({std::move(url), {}, std::move(done)}); }

void HttpClient::GetBytes(std::string url, Callback done) { Enqueue({std::move(url), {}, std::move(done)}); }

void HttpClient::GetFile(std::string url, std::filesystem::path file, Callback done) {
    Enqueue({std::move(url), std::move(file), std::move(done)});
}

void HttpClient::Refuse(std::string url, std::string reason, Callback done) {
    HttpResult result;
    result.url = std::move(url);
    result.outcome = HttpOutcome::Refused;
    result.error = std::move(reason);
    Deliver(std::move(done), std::move(result));
}

int HttpClient::maxConcurrent() const {
    std::lock_guard lock(mutex_);
    return maxConcurrent_;
}

void HttpClient::set_maxConcurrent(int count) {
    std::lock_guard lock(mutex_);
    // At least 1: with 0 no worker would ever pass the wait in WorkerLoop.
    maxConcurrent_ = std::max(1, count);
    StartWorkersLocked();
    wake_.notify_all();
}

void HttpClient::Enqueue(Job job) {
    if (stopping_) {
        Debug::LogWarning("Http: GET " + job.url + " dropped: the client has shut down");
        return;
    }
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    StartWorkersLocked();
    wake_.notify_one();
}

// Threads start as work arrives, never more than the limit allows to run.
void HttpClient::StartWorkersLocked() {
    // With 1 job queued, 2 running and a limit of 4, three threads are wanted. A lowered limit
    // ends no thread; the wait in WorkerLoop keeps the surplus idle.
    const size_t wanted = std::min(jobs_.size() + running_, static_cast<size_t>(maxConcurrent_));
    while (workers_.size() < wanted) workers_.emplace_back([this] { WorkerLoop(); });
}

void HttpClient::WorkerLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || (!jobs_.empty() && running_ < maxConcurrent_); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        lock.unlock();
        HttpResult result = HttpTransfer(settings_, std::move(job.url), std::move(job.file), stopping_).Run();
        if (result.outcome != HttpOutcome::Cancelled) Deliver(std::move(job.done), std::move(result));
        lock.lock();
        --running_;
        // A finished job frees a slot, which may let in a worker held back by the limit while jobs
        // were queued.
        wake_.notify_all();
    }
}

void HttpClient::Deliver(Callback done, HttpResult result) {
    completions_.Post([done = std::move(done), result = std::move(result)] {
        LogFailure(result);
        if (done) done(result);
    });
}

void HttpClient::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        // Makes a repeated call harmless, such as the destructor's after an explicit Shutdown.
        if (stopping_ && workers_.empty()) return;
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // Joined without the mutex, which a worker needs to leave its wait or count its job as
    // finished.
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
}

}  // namespace eng
