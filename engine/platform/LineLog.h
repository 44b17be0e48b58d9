#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace eng {

// An append-only file of text lines whose writing never holds up the caller: Append copies the
// line into a buffer and a worker thread appends the buffered lines and syncs them. When the file
// grows past maxBytes the worker keeps only its newest whole lines, about keepBytes of them, so a
// long-lived log cannot fill the disk.
class LineLog {
public:
    struct Limits {
        size_t maxBytes = 1u << 20;
        size_t keepBytes = 512u << 10;
    };

    LineLog(std::filesystem::path path, Limits limits);
    // Writes every line appended so far, then stops the worker.
    ~LineLog();
    LineLog(const LineLog&) = delete;
    LineLog& operator=(const LineLog&) = delete;

    // The line is written followed by a newline; a newline inside it would split it, so it is a
    // blank here.
    void Append(std::string_view line);
    // Blocks until every line appended before the call is on disk (or failed to be written).
    void Flush();
    // Batches the worker could not write (disk full, folder gone); their lines are lost.
    size_t failedWrites() const { return failedWrites_.load(); }
    const std::filesystem::path& path() const { return path_; }

private:
    void Run(std::stop_token stop);
    void WriteBatch();
    bool OpenFile();
    void CloseFile();
    void KeepNewestLines();

    const std::filesystem::path path_;
    const Limits limits_;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable_any written_;
    std::string pending_;
    uint64_t appended_ = 0;
    uint64_t done_ = 0;

    // The worker's own: the batch being written (its capacity is reused) and the open file.
    std::string writing_;
    int fd_ = -1;
    size_t fileBytes_ = 0;
    std::atomic<size_t> failedWrites_{0};

    // Last, so it starts after and stops before everything above.
    std::jthread worker_;
};

}  // namespace eng
