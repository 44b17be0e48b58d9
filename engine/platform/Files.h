#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The persistent data folder. Every name given to it is relative to the folder and must stay
// inside it: absolute names, ".." parts and symbolic links that lead out are refused with a log line.
class Files {
public:
    explicit Files(std::filesystem::path root);

    // $XDG_DATA_HOME/playhouse, or ~/.local/share/playhouse when XDG_DATA_HOME is unset or relative.
    static std::filesystem::path DefaultDataDir();
    // The running world's data folder, or null (logged) when the world has no platform module.
    static Files* Persistent();

    const std::filesystem::path& root() const { return root_; }

    // The full path of a name inside the folder, or nullopt when the name would leave it.
    std::optional<std::filesystem::path> Resolve(std::string_view name) const;
    bool Exists(std::string_view name) const;
    std::optional<std::string> Read(std::string_view name) const;
    // For files that come from outside the game: only a regular file directly named (never
    // through a symbolic link) of at most maxBytes; nullopt and a log line otherwise.
    std::optional<std::string> ReadRegular(std::string_view name, uintmax_t maxBytes) const;
    // Atomic: creates missing sub-folders, then replaces the file as a whole.
    bool Write(std::string_view name, std::string_view data) const;
    bool Delete(std::string_view name) const;
    // Deletes temporary files a crash left in the folder itself (call at start, before any write).
    void RemoveLeftoverTempFiles() const;
    // Entry names of a sub-folder ("" is the folder itself), sorted; temporary files are left out.
    std::vector<std::string> List(std::string_view folder = "") const;

private:
    std::filesystem::path root_;
};

}  // namespace eng
