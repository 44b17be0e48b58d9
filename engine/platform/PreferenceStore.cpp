#include "engine/platform/PreferenceStore.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/platform/AtomicFile.h"

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::optional<std::string> ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return std::move(out).str();
}

// Parses a preferences file; nullopt (with the reason) when it is not a JSON object.
std::optional<json> ParseObject(const std::string& text, std::string& reason) {
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) reason = "it is not valid JSON";
    else if (!parsed.is_object()) reason = "it is not a JSON object";
    else return parsed;
    return std::nullopt;
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path file) : file_(std::move(file)) {}

fs::path PreferenceStore::backupFile() const { return fs::path(file_).concat(".bak"); }

void PreferenceStore::Load() {
    values_ = json::object();
    changed_ = false;
    fileIsGood_ = false;
    std::optional<std::string> text = ReadWhole(file_);
    if (!text) return;
    std::string reason;
    auto parsed = ParseObject(*text, reason);
    fileIsGood_ = parsed.has_value();
    if (parsed) values_ = std::move(*parsed);
    else MoveCorruptAside(reason);
}

void PreferenceStore::MoveCorruptAside(const std::string& reason) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path aside = fs::path(file_).concat(".corrupt-" + std::to_string(stamp));
    for (int n = 1; fs::exists(aside); ++n)
        aside = fs::path(file_).concat(".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n));
    std::error_code ec;
    fs::rename(file_, aside, ec);
    Debug::LogError("Preferences: " + file_.string() + " is corrupt (" + reason + "); moved it to " +
                    (ec ? std::string("nowhere (") + ec.message() + ")" : aside.string()) +
                    " and starting with empty preferences");
}

void PreferenceStore::KeepBackupOfCurrentFile() const {
    if (!fileIsGood_) return;
    // A second name for the current file, swapped in as the backup; a copy where links are not
    // supported. The save's own folder sync then makes both renames durable.
    const fs::path temp = AtomicFile::TempPathFor(backupFile());
    std::error_code ec;
    fs::create_hard_link(file_, temp, ec);
    if (ec) fs::copy_file(file_, temp, ec);
    if (!ec) fs::rename(temp, backupFile(), ec);
    if (ec) {
        Debug::LogWarning("Preferences: could not keep a backup of " + file_.string() + ": " + ec.message());
        fs::remove(temp, ec);
    }
}

bool PreferenceStore::Save() {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    KeepBackupOfCurrentFile();
    if (!AtomicFile::Write(file_, values_.dump(1, '\t'))) {
        Debug::LogError("Preferences: could not save " + file_.string());
        return false;
    }
    changed_ = false;
    fileIsGood_ = true;
    return true;
}

void PreferenceStore::SaveIfChanged() {
    if (changed_) Save();
}

const json* PreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

void PreferenceStore::Set(std::string_view key, json value) {
    values_[std::string(key)] = std::move(value);
    changed_ = true;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const json* v = Find(key);
    return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const json* v = Find(key);
    return v && v->is_number_float() ? v->get<float>() : defaultValue;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, static_cast<double>(value)); }

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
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
