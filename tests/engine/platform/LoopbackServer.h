#pragma once
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace eng::testing_platform {

// A cpp-httplib server on 127.0.0.1 (or another local address) with an ephemeral port, run on its
// own thread for one test. Add routes to `server`, then Start.
// Handlers that must hang (time-outs, shutdown) wait on Held() until the server is torn down.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string host = "127.0.0.1") : host_(std::move(host)) {
        port_ = server.bind_to_any_port(host_);
        EXPECT_GT(port_, 0) << "cannot listen on " << host_;
    }
    void Start() {
        if (port_ <= 0) return;
        thread_ = std::thread([this] { server.listen_after_bind(); });
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        release_.notify_all();
        if (!thread_.joinable()) return;
        while (!server.is_running()) std::this_thread::yield();
        server.stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const {
        return "http://" + host_ + ":" + std::to_string(port_) + path;
    }
    int port() const { return port_; }

    // Blocks a handler until teardown, or at most the generous limit.
    void Held() {
        std::unique_lock lock(mutex_);
        release_.wait_for(lock, std::chrono::seconds(20), [this] { return released_; });
    }

    httplib::Server server;

private:
    std::string host_;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable release_;
    bool released_ = false;
};

}  // namespace eng::testing_platform
