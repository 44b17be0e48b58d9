#pragma once
#include <filesystem>
#include <string_view>

namespace eng {

// Replaces a file so that a reader (or the next start after a crash) sees either the old content
// or the new, never a mix: write a temporary file in the same folder, fsync it, rename it over the
// target, fsync the folder (the rename is only durable once the folder is synced).
class AtomicFile {
public:
    static bool Write(const std::filesystem::path& target, std::string_view data);
    // The temporary name beside target; unique per call so two writers never share one.
    static std::filesystem::path TempPathFor(const std::filesystem::path& target);
    static bool IsTempName(std::string_view fileName);
    // Makes the completed temp file the target: fsyncs it, renames it over target, fsyncs the folder.
    static bool Commit(const std::filesystem::path& temp, const std::filesystem::path& target);
    static bool SyncFolder(const std::filesystem::path& folder);

    // Tests simulate a crash between writing and renaming: Write then stops after the temp file
    // is complete and reports failure, leaving the temp file as a crash would.
    static void set_stopBeforeRenameForTests(bool stop);

private:
    static bool WriteAll(const std::filesystem::path& path, std::string_view data);
};

}  // namespace eng
