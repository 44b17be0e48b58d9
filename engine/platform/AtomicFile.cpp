/*
 * Files are replaced through a temporary neighbour and a rename. Write fills the temporary file
 * with WriteAll and hands it to Commit, while KeepCopy makes its own from a hard link or a copy.
 * Reached asks the test hook before a step; a refusal sets the thread's stoppedByHook, and
 * RemoveUnlessStopped then leaves the temporary file alone. Operations that take an error string
 * clear that flag first, and the overloads without one log the reason through Logged.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/core/Debug.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempSuffix = ".tmp";
std::atomic<AtomicFile::StepHook> stepHook{nullptr};
std::atomic<unsigned> tempCounter{0};
// Set when a test's hook stopped the last operation: its files stay as a crash would leave them.
thread_local bool stoppedByHook = false;

// True means the caller may take the step; without a hook that is always so.
bool Reached(std::string_view step, std::string& error) {
    AtomicFile::StepHook hook = stepHook.load();
    if (!hook || hook(step)) return true;
    stoppedByHook = true;
    error = "stopped before the step \"" + std::string(step) + "\"";
    return false;
}

void RemoveUnlessStopped(const fs::path& temp) {
    std::error_code ec;
    if (!stoppedByHook) fs::remove(temp, ec);
}

// Reads errno, so it has to run before close or any other call that could change it. The constant
// false lets callers return it directly.
bool Fail(std::string& error, std::string_view what, const fs::path& path) {
    error = std::string(what) + " " + path.string() + ": " + std::strerror(errno);
    return false;
}

bool SyncPath(const fs::path& path, int flags, std::string& error) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return Fail(error, "cannot open", path);
    bool ok = ::fsync(fd) == 0;
    if (!ok) Fail(error, "cannot fsync", path);
    ::close(fd);
    return ok;
}

bool WriteAll(const fs::path& path, std::string_view data, std::string& error) {
    if (!Reached("create", error)) return false;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot create", path);
    const char* p = data.data();
    size_t left = data.size();
    // write may take only part of the data: 4 of 10 bytes moves p on by 4 and leaves 6. Empty data
    // skips the loop and gives an empty file.
    while (left > 0) {
        if (!Reached("write", error)) {
            ::close(fd);
            return false;
        }
        ssize_t n = ::write(fd, p, left);
        // Interrupted before anything was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A result of 0 sets no errno, and Fail would otherwise report a stale one.
            if (n == 0) errno = EIO;
            Fail(error, "cannot write", path);
            ::close(fd);
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // Commit fsyncs it.
    if (::close(fd) == 0) return true;
    return Fail(error, "cannot close", path);
}

bool SyncFolderOf(const fs::path& target, std::string& error) {
    const fs::path folder = target.parent_path();
    // A bare file name has an empty parent path, which open would reject; "." stands for the same
    // folder.
    return Reached("fsync folder", error) && SyncPath(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY, error);
}

bool Logged(bool ok, const std::string& error) {
    if (!ok) Debug::LogError("AtomicFile: " + error);
    return ok;
}

}  // namespace

void AtomicFile::set_stepHookForTests(StepHook hook) { stepHook = hook; }

fs::path AtomicFile::TempPathFor(const fs::path& target) {
    // Target "saves/a.json" in process 42 with the counter at 0 gives "saves/.a.json.42-0.tmp". It
    // stays in the target's folder because rename cannot cross file systems.
    std::string name = "." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                       std::to_string(tempCounter++) + std::string(kTempSuffix);
    return target.parent_path() / name;
}

bool AtomicFile::IsTempName(std::string_view fileName) {
    return fileName.size() > kTempSuffix.size() && fileName.front() == '.' && fileName.ends_with(kTempSuffix);
}

bool AtomicFile::Write(const fs::path& target, std::string_view data) {
    std::string error;
    return Logged(Write(target, data, error), error);
}

bool AtomicFile::Write(const fs::path& target, std::string_view data, std::string& error) {
    stoppedByHook = false;
    const fs::path temp = TempPathFor(target);
    if (WriteAll(temp, data, error)) return Commit(temp, target, error);
    RemoveUnlessStopped(temp);
    return false;
}

bool AtomicFile::Commit(const fs::path& temp, const fs::path& target) {
    std::string error;
    return Logged(Commit(temp, target, error), error);
}

bool AtomicFile::Commit(const fs::path& temp, const fs::path& target, std::string& error) {
    stoppedByHook = false;
    // The data must be on disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (Reached("fsync", error) && SyncPath(temp, O_RDONLY, error) && Reached("rename", error)) {
        // Once rename succeeds the new content is in place; a false result from here on only means
        // that the rename may not survive a crash.
        if (::rename(temp.c_str(), target.c_str()) == 0) return SyncFolderOf(target, error);
        Fail(error, "cannot rename over", target);
    }
    RemoveUnlessStopped(temp);
    return false;
}

bool AtomicFile::KeepCopy(const fs::path& source, const fs::path& copy, std::string& error) {
    stoppedByHook = false;
    const fs::path temp = TempPathFor(copy);
    std::error_code ec;
    bool ok = Reached("link", error);
    if (ok) {
        // The link gets a temporary name because a hard link cannot be created over an existing
        // file; the later rename can replace copy.
        fs::create_hard_link(source, temp, ec);
        if (ec) fs::copy_file(source, temp, ec);
        ok = !ec && Reached("rename copy", error);
        // When the hook stopped the operation ec is clear, so the hook's own message stays.
        if (ec) error = "cannot make a copy of " + source.string() + ": " + ec.message();
    }
    if (ok) {
        fs::rename(temp, copy, ec);
        ok = !ec;
        if (ec) error = "cannot rename over " + copy.string() + ": " + ec.message();
    }
    // Also after a rename that worked: when temp and copy already named one file (a save that
    // failed after its backup was made), rename does nothing and leaves temp behind.
    RemoveUnlessStopped(temp);
    return ok;
}

}  // namespace eng
