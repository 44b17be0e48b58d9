#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Debug.h"

namespace eng {

namespace {

constexpr std::string_view kTempSuffix = ".tmp";
std::atomic<bool> stopBeforeRename{false};
std::atomic<unsigned> tempCounter{0};

void LogErrno(std::string_view what, const std::filesystem::path& path) {
    Debug::LogError("AtomicFile: " + std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

bool SyncPath(const std::filesystem::path& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        LogErrno("cannot open", path);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) LogErrno("cannot fsync", path);
    ::close(fd);
    return ok;
}

}  // namespace

void AtomicFile::set_stopBeforeRenameForTests(bool stop) { stopBeforeRename = stop; }

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& target) {
    std::string name = "." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                       std::to_string(tempCounter++) + std::string(kTempSuffix);
    return target.parent_path() / name;
}

bool AtomicFile::IsTempName(std::string_view fileName) {
    return fileName.size() > kTempSuffix.size() && fileName.front() == '.' && fileName.ends_with(kTempSuffix);
}

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view data) {
    const std::filesystem::path temp = TempPathFor(target);
    if (!WriteAll(temp, data)) {
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return false;
    }
    if (stopBeforeRename) return false;
    return Commit(temp, target);
}

bool AtomicFile::WriteAll(const std::filesystem::path& path, std::string_view data) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogErrno("cannot create", path);
        return false;
    }
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            LogErrno("cannot write", path);
            ::close(fd);
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // Commit fsyncs it.
    if (::close(fd) == 0) return true;
    LogErrno("cannot close", path);
    return false;
}

bool AtomicFile::Commit(const std::filesystem::path& temp, const std::filesystem::path& target) {
    if (!SyncPath(temp, O_RDONLY)) return false;
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        LogErrno("cannot rename over", target);
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::path folder = target.parent_path();
    return SyncFolder(folder.empty() ? "." : folder);
}

bool AtomicFile::SyncFolder(const std::filesystem::path& folder) {
    return SyncPath(folder, O_RDONLY | O_DIRECTORY);
}

}  // namespace eng
