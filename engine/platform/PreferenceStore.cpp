/*
 * Keeps preferences in memory as one JSON object and writes the whole object on each save. Getters
 * and setters touch only values_; changed_ and saveRequested_ record what is still to be written,
 * and WriteRequested or SaveIfChanged acts on them through Save. Load tries the main file, then
 * the backup. fileIsGood_ links loading to saving: it decides whether the file on disk may replace
 * the backup. Nothing here locks, so calls must not overlap between threads.
 */
#include "engine/platform/PreferenceStore.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/JsonText.h"
#include "engine/platform/AtomicFile.h"

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The file holds keys and plain values; nothing real is nested this deep.
constexpr int kMaxDepth = 16;

// The outcome of reading one file. values is meaningful only for Good, and reason is filled only
// for Corrupt.
struct FileRead {
    enum class State { Missing, Unreadable, Corrupt, Good } state;
    json values;
    std::string reason;
};

FileRead ReadPreferencesFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return {FileRead::State::Missing, {}, {}};
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reading through stream buffer iterators does not set the stream's end or fail bits, so a
    // failed state here means the file did not open. A directory can open as a stream on Linux,
    // hence the separate test.
    if (!in || fs::is_directory(path, ec)) return {FileRead::State::Unreadable, {}, {}};
    std::string reason;
    std::optional<json> parsed = ParseJsonText(text, reason, kMaxDepth);
    if (!parsed) return {FileRead::State::Corrupt, {}, "it is not valid JSON: " + reason};
    // Valid JSON such as [1, 2] counts as corrupt too, because the lookups and setters need an
    // object.
    if (!parsed->is_object()) return {FileRead::State::Corrupt, {}, "it is not a JSON object"};
    return {FileRead::State::Good, std::move(*parsed), {}};
}

void MoveCorruptAside(const fs::path& file, const std::string& reason) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path aside = fs::path(file).concat(".corrupt-" + std::to_string(stamp));
    // Two corrupt files within one second would get the same name, so -1, -2 and so on is added
    // until the name is free; the rename would otherwise replace the earlier copy.
    for (int n = 1; fs::exists(aside); ++n)
        aside = fs::path(file).concat(".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n));
    std::error_code ec;
    fs::rename(file, aside, ec);
    Debug::LogError("Preferences: " + file.string() + " is corrupt (" + reason + "); moved it to " +
                    (ec ? std::string("nowhere (") + ec.message() + ")" : aside.string()));
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path file) : file_(std::move(file)) {}

fs::path PreferenceStore::backupFile() const { return fs::path(file_).concat(".bak"); }

void PreferenceStore::Load() {
    values_ = json::object();
    // fileIsGood_ becomes true again only if the main file itself is read. After a load from the
    // backup it stays false, so the next save leaves that backup in place.
    changed_ = saveRequested_ = failing_ = backupFailing_ = fileIsGood_ = false;
    FileRead main = ReadPreferencesFile(file_);
    if (main.state == FileRead::State::Good) {
        values_ = std::move(main.values);
        fileIsGood_ = true;
        return;
    }
    if (main.state == FileRead::State::Corrupt) MoveCorruptAside(file_, main.reason);
    if (main.state == FileRead::State::Unreadable)
        Debug::LogError("Preferences: " + file_.string() + " cannot be read");
    if (ReadFromBackup()) return;
    if (main.state != FileRead::State::Missing)
        Debug::LogError("Preferences: no readable backup either; starting with empty preferences");
}

// Fills values_ from the backup but leaves changed_ false: the recovered values are written to the
// main file only by a requested save, a later change or a direct Save.
bool PreferenceStore::ReadFromBackup() {
    FileRead backup = ReadPreferencesFile(backupFile());
    if (backup.state == FileRead::State::Corrupt) MoveCorruptAside(backupFile(), backup.reason);
    if (backup.state != FileRead::State::Good) return false;
    values_ = std::move(backup.values);
    Debug::LogWarning("Preferences: read the backup " + backupFile().string() + " instead of " + file_.string());
    return true;
}

void PreferenceStore::KeepBackupOfCurrentFile() {
    // Only a file this store read or wrote whole replaces the backup: a save made after a start
    // that found nothing readable must not overwrite the one good copy that may be left.
    if (!fileIsGood_) return;
    std::string error;
    const bool kept = AtomicFile::KeepCopy(file_, backupFile(), error);
    if (!kept && !backupFailing_) Debug::LogWarning("Preferences: could not keep a backup: " + error);
    // Remembers the failure so that a run of failed backups is warned about once; a success allows
    // a new warning. The save itself goes ahead either way.
    backupFailing_ = !kept;
}

bool PreferenceStore::Save() {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    // Must come before the write, which replaces the file being copied.
    KeepBackupOfCurrentFile();
    std::string error;
    if (!AtomicFile::Write(file_, values_.dump(1, '\t'), error)) {
        if (!failing_)
            Debug::LogError("Preferences: could not save " + file_.string() + " (" + error +
                            "); play goes on and saving is tried again");
        // changed_ and saveRequested_ keep their values here, so WriteRequested tries again if a
        // save was requested and SaveIfChanged still sees unsaved work.
        failing_ = true;
        return false;
    }
    if (failing_) Debug::Log("Preferences: saved " + file_.string() + " again");
    changed_ = saveRequested_ = failing_ = false;
    fileIsGood_ = true;
    return true;
}

void PreferenceStore::RequestSave() { saveRequested_ = true; }

void PreferenceStore::WriteRequested(double now) {
    if (!saveRequested_ || now < retryAt_) return;
    // The file already holds every value: nothing to sync.
    if (!changed_ && fileIsGood_) {
        saveRequested_ = false;
        return;
    }
    // A failure at 10.0 sets retryAt_ to 12.0, and calls before then return early with the request
    // still standing. Save and SaveIfChanged do not look at retryAt_, so quitting does not wait
    // for it.
    if (!Save()) retryAt_ = now + kRetrySeconds;
}

void PreferenceStore::SaveIfChanged() {
    if (changed_ || saveRequested_) Save();
}

// The pointer leads into values_, so it must not be kept across a change to the store.
const json* PreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

void PreferenceStore::Set(std::string_view key, json value) {
    // For a new key, operator[] adds a null entry. The setters pass a string or a number, which
    // differs from null, so the value is stored and marked as a change.
    json& slot = values_[std::string(key)];
    // Setting an equal value leaves changed_ alone, so a save request after it causes no write by
    // itself.
    if (slot == value) return;
    slot = std::move(value);
    changed_ = true;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

// A hand-edited file may hold numbers past what the kind can hold: those read as absent.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const json* v = Find(key);
    if (!v || !v->is_number_integer()) return defaultValue;
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each is
    // range-checked in its own type. 3000000000 does not fit a 32-bit int and gives the default,
    // where a bare get<int> would return a wrapped number.
    const bool fits = v->is_number_unsigned() ? std::in_range<int>(v->get<std::uint64_t>())
                                              : std::in_range<int>(v->get<std::int64_t>());
    return fits ? v->get<int>() : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const json* v = Find(key);
    if (!v || !v->is_number_float()) return defaultValue;
    const double d = v->get<double>();
    // 1e300 is a valid double but beyond float, so it gives the default. The check comes before
    // the cast because converting an out-of-range double is undefined.
    return std::abs(d) <= std::numeric_limits<float>::max() ? static_cast<float>(d) : defaultValue;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
// Widening to double is exact, so a finite float comes back unchanged from GetFloat's cast.
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, static_cast<double>(value)); }

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an absent key is no change and so causes no write; DeleteAll treats an empty store
    // the same way.
    if (it == values_.end()) return;
    values_.erase(it);
    changed_ = true;
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_ = json::object();
    changed_ = true;
}

}  // namespace eng
