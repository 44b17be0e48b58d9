#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// Replaces a file so that a reader (or the next start after a crash) sees either the old content
// or the new, never a mix: write a temporary file in the same folder, fsync it, rename it over the
// target, fsync the folder (the rename is only durable once the folder is synced).
//
// Each function that takes an error string puts the reason for a failure there and logs nothing,
// so a caller that retries can say once what failed; without one the reason is logged.
class AtomicFile {
public:
    static bool Write(const std::filesystem::path& target, std::string_view data);
    static bool Write(const std::filesystem::path& target, std::string_view data, std::string& error);
    // The temporary name beside target; unique per call so two writers never share one.
    static std::filesystem::path TempPathFor(const std::filesystem::path& target);
    static bool IsTempName(std::string_view fileName);
    // Makes the completed temp file the target: fsyncs it, renames it over target, fsyncs the folder.
    // The temp file is gone afterwards, whatever the outcome.
    static bool Commit(const std::filesystem::path& temp, const std::filesystem::path& target);
    static bool Commit(const std::filesystem::path& temp, const std::filesystem::path& target, std::string& error);
    // Makes copy a second name of source's content (a copy where links are not supported), replacing
    // copy atomically. Nothing is synced: the next Write or Commit in the folder makes it durable.
    static bool KeepCopy(const std::filesystem::path& source, const std::filesystem::path& copy, std::string& error);

    // Tests see each step ("create", "write", "fsync", "rename", "fsync folder", "link",
    // "rename copy") before it is taken; a hook that returns false stops the operation there as a
    // crash would, leaving the files as they are, and the operation reports failure.
    using StepHook = bool (*)(std::string_view step);
    static void set_stepHookForTests(StepHook hook);
};

}  // namespace eng
