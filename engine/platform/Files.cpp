/*
 * File access by name below a single root folder. Resolve is the gate: it turns a name into a
 * canonical path and refuses one that ends outside root_, and the methods that read, write, delete
 * or list by name begin with it. Write continues through AtomicFile, whose temporary names List
 * hides and RemoveLeftoverTempFiles deletes. Failure shows as false, nullopt or an empty list, in
 * some cases with a log line.
 */
#include "engine/platform/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlatformModule.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Compares whole path parts, not characters, so "/data/play2" is not inside "/data/play". The root
// counts as inside itself.
bool IsInside(const fs::path& root, const fs::path& candidate) {
    auto [r, c] = std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end());
    return r == root.end();
}

// The name as it can be printed in a log line.
std::string Printable(std::string_view name) {
    std::string out;
    // Control characters such as a newline would break up the log line. The cast keeps UTF-8
    // bytes, which are negative where char is signed, from being replaced too.
    for (char c : name) out += static_cast<unsigned char>(c) < ' ' ? '?' : c;
    return out;
}

}  // namespace

Files::Files(fs::path root) {
    std::error_code ec;
    fs::create_directories(root, ec);
    if (ec) Debug::LogError("Files: cannot create data folder " + root.string() + ": " + ec.message());
    // Canonical so the inside test compares real paths, with every link in the root resolved.
    root_ = fs::weakly_canonical(fs::absolute(root, ec), ec);
    // An unresolvable root is kept as it was given.
    if (ec) root_ = root;
}

fs::path Files::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "playhouse";
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the path is relative to the current folder.
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "playhouse";
}

Files* Files::Persistent() {
    PlatformModule* platform = PlatformModule::Find("Files");
    return platform ? &platform->files() : nullptr;
}

std::optional<fs::path> Files::Resolve(std::string_view name) const {
    const fs::path relative(name);
    // The system calls end a name at its first null byte, so they would see a shorter name than
    // the one checked here.
    bool bad = relative.is_absolute() || name.find('\0') != std::string_view::npos;
    // "a/../b" is refused even though it stays inside, while "a..b" is an ordinary name.
    for (const fs::path& part : relative)
        if (part == "..") bad = true;
    if (!bad) {
        std::error_code ec;
        // Resolves links in the part that exists and accepts a missing rest, so a file still to be
        // written has a path too.
        fs::path full = fs::weakly_canonical(root_ / relative, ec);
        if (!ec && IsInside(root_, full)) return full;
    }
    Debug::LogError("Files: refused path \"" + Printable(name) + "\": it leaves the data folder " +
                    root_.string());
    return std::nullopt;
}

bool Files::Exists(std::string_view name) const {
    auto path = Resolve(name);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

std::optional<std::string> Files::Read(std::string_view name) const {
    auto path = Resolve(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    // A missing file is an ordinary answer and is not logged.
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) {
        Debug::LogError("Files: cannot read " + path->string());
        return std::nullopt;
    }
    return std::move(out).str();
}

std::optional<std::string> Files::ReadRegular(std::string_view name, uintmax_t maxBytes) const {
    const fs::path relative(name);
    auto path = Resolve(name);
    if (!path) return std::nullopt;
    std::error_code ec;
    // The unresolved path: a link is refused even when it points inside the folder.
    const fs::file_status status = fs::symlink_status(root_ / relative, ec);
    if (ec || !fs::is_regular_file(status)) {
        Debug::LogError("Files: " + Printable(name) + " is not a regular file; not read");
        return std::nullopt;
    }
    // Checked before reading, so an oversized file is not loaded: with maxBytes 100, a file of 100
    // bytes is read and one of 101 is not.
    const uintmax_t size = fs::file_size(*path, ec);
    if (ec || size > maxBytes) {
        Debug::LogError("Files: " + Printable(name) + " is larger than " + std::to_string(maxBytes) +
                        " bytes; not read");
        return std::nullopt;
    }
    return Read(name);
}

bool Files::Write(std::string_view name, std::string_view data) const {
    auto path = Resolve(name);
    // A name such as "." resolves to the root, which is a folder and cannot be replaced by a file.
    if (!path || *path == root_) return false;
    std::error_code ec;
    fs::create_directories(path->parent_path(), ec);
    if (ec) {
        Debug::LogError("Files: cannot create folder " + path->parent_path().string() + ": " + ec.message());
        return false;
    }
    return AtomicFile::Write(*path, data);
}

bool Files::Delete(std::string_view name) const {
    auto path = Resolve(name);
    // Without the root check a name such as "." would delete the whole data folder.
    if (!path || *path == root_) return false;
    std::error_code ec;
    // A folder goes with all its content. Nothing there to remove gives false without a log line.
    bool removed = fs::remove_all(*path, ec) > 0;
    if (ec) Debug::LogError("Files: cannot delete " + path->string() + ": " + ec.message());
    return removed && !ec;
}

void Files::RemoveLeftoverTempFiles() const {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root_, ec))
        if (AtomicFile::IsTempName(entry.path().filename().string())) fs::remove(entry.path(), ec);
}

std::vector<std::string> Files::List(std::string_view folder) const {
    std::vector<std::string> names;
    auto path = Resolve(folder);
    std::error_code ec;
    if (!path || !fs::is_directory(*path, ec)) return names;
    for (const auto& entry : fs::directory_iterator(*path, ec)) {
        std::string n = entry.path().filename().string();
        if (!AtomicFile::IsTempName(n)) names.push_back(std::move(n));
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace eng
