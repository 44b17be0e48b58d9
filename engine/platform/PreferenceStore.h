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
    // A fault that keeps saves from working is retried this often (seconds of unscaled time).
    static constexpr double kRetrySeconds = 2.0;

    explicit PreferenceStore(std::filesystem::path file);

    // Reads the file. A corrupt one is moved aside under a new name and the backup is read
    // instead (the log says which file was used); only when neither is readable does the store
    // start empty.
    void Load();
    // Writes now. A failure is said once, until a save works again; the changes stay unsaved.
    bool Save();
    // Asks for a save; any number of requests in one frame make one write in WriteRequested.
    void RequestSave();
    // Once a frame: writes what was requested unless the file already holds it; after a failure,
    // tries again every kRetrySeconds.
    void WriteRequested(double now);
    // Saves when something changed or was asked to be saved since the last save (quitting).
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
    bool ReadFromBackup();
    void KeepBackupOfCurrentFile();

    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
    bool changed_ = false;
    bool saveRequested_ = false;
    double retryAt_ = 0;
    // A save failed and none has worked since: the fault was said once.
    bool failing_ = false;
    bool backupFailing_ = false;
    // The file on disk is one this store read or wrote whole, so it may become the backup.
    bool fileIsGood_ = false;
};

}  // namespace eng
