/*
 * Passes lines from callers to a file through two buffers. Append fills pending_ under the mutex;
 * the worker swaps it with writing_ and writes that batch unlocked, so a slow disk does not hold
 * up Append. The counters appended_ and done_ tell Flush when its lines have been dealt with. The
 * descriptor and fileBytes_ are used by the worker alone until the destructor has joined it.
 */
#include "engine/platform/LineLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/platform/AtomicFile.h"

namespace eng {

// keepBytes is capped at maxBytes; a larger value would let a trim keep the whole file and leave
// it over its limit.
LineLog::LineLog(std::filesystem::path path, Limits limits)
    : path_(std::move(path)),
      limits_{limits.maxBytes, std::min(limits.keepBytes, limits.maxBytes)},
      worker_([this](std::stop_token stop) { Run(stop); }) {}

LineLog::~LineLog() {
    worker_.request_stop();
    worker_.join();
    CloseFile();
}

void LineLog::Append(std::string_view line) {
    {
        std::lock_guard lock(mutex_);
        const size_t start = pending_.size();
        pending_.append(line);
        std::replace(pending_.begin() + static_cast<std::ptrdiff_t>(start), pending_.end(), '\n', ' ');
        pending_.push_back('\n');
        ++appended_;
    }
    wake_.notify_one();
}

void LineLog::Flush() {
    std::unique_lock lock(mutex_);
    // With 5 lines appended and 3 done, this waits for done_ to reach 5; lines added meanwhile do
    // not move the target.
    const uint64_t target = appended_;
    written_.wait(lock, [&] { return done_ >= target; });
}

void LineLog::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, stop, [&] { return !pending_.empty(); });
        // After a stop the loop still writes what is pending, so nothing appended is dropped.
        if (pending_.empty()) return;
        writing_.swap(pending_);
        // Read under the same lock as the swap, so it counts exactly the lines up to the end of
        // this batch.
        const uint64_t batchEnd = appended_;
        lock.unlock();
        WriteBatch();
        writing_.clear();
        lock.lock();
        // Advances after a failed write as well, or Flush would wait forever for lost lines.
        done_ = batchEnd;
        written_.notify_all();
    }
}

void LineLog::WriteBatch() {
    if (fd_ < 0 && !OpenFile()) {
        ++failedWrites_;
        return;
    }
    std::string_view rest = writing_;
    while (!rest.empty()) {
        const ssize_t n = ::write(fd_, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ++failedWrites_;
            // With the file closed, the next batch goes through OpenFile again, which also
            // recreates a missing folder.
            CloseFile();
            return;
        }
        rest.remove_prefix(static_cast<size_t>(n));
        fileBytes_ += static_cast<size_t>(n);
    }
    ::fdatasync(fd_);
    if (fileBytes_ > limits_.maxBytes) KeepNewestLines();
}

bool LineLog::OpenFile() {
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) return false;
    struct stat st {};
    fileBytes_ = ::fstat(fd_, &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
    // A file already past the cap (an older, unbounded log) is cut before anything is added.
    if (fileBytes_ > limits_.maxBytes) KeepNewestLines();
    // Tested again because the trim closes the file and its reopening may fail.
    return fd_ >= 0;
}

void LineLog::CloseFile() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void LineLog::KeepNewestLines() {
    CloseFile();
    std::ifstream in(path_, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Start the kept part at a line's beginning, so no reader ever sees half a line.
    size_t from = text.size() > limits_.keepBytes ? text.size() - limits_.keepBytes : 0;
    // For "ab\ncd\nef\n" and keepBytes 4, from is 5, inside the second line, so it moves to 6 and
    // "ef\n" is kept. With keepBytes 3 it is 6 already and stays.
    if (from > 0 && text[from - 1] != '\n') {
        const size_t nextLine = text.find('\n', from);
        from = nextLine == std::string::npos ? text.size() : nextLine + 1;
    }
    if (!AtomicFile::Write(path_, std::string_view(text).substr(from))) ++failedWrites_;
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    struct stat st {};
    fileBytes_ = fd_ >= 0 && ::fstat(fd_, &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
}

}  // namespace eng
