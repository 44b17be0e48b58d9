#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng {

// Key-value preferences kept as one JSON object in a file. Strings, ints and floats keep their
// kind: reading a key as another kind gives the default, as if it were absent.
// The file is replaced atomically on each save; the file it replaces is kept as <name>.bak.
class PreferenceStore {
public:
    explicit PreferenceStore(std::filesystem::path file);

    // Reads the file; a corrupt one is moved aside under a new name and the store starts empty.
    void Load();
    bool Save();
    // Saves when something changed since the last save (quitting).
    void SaveIfChanged();

    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path backupFile() const;

private:
    const nlohmann::json* Find(std::string_view key) const;
    void Set(std::string_view key, nlohmann::json value);
    void MoveCorruptAside(const std::string& reason);
    void KeepBackupOfCurrentFile() const;

    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
    bool changed_ = false;
    // The file on disk is one this store read or wrote whole, so it may become the backup.
    bool fileIsGood_ = false;
};

}  // namespace eng
