/*
 * Keeps one save record in memory and mirrors it to the preferences as JSON. ReadJson fills the
 * memory copy on first need; after that Store writes from it, so edits made through DataInfo()
 * reach storage at the next CreateJson() or on disable.
 */
#include "game/framework/SaveReadInfo.h"

#include <vector>

#include "engine/platform/Preferences.h"
#include "game/framework/MyDataInfoJson.h"

MyDataInfo& SaveReadInfo::DataInfo() {
    if (!dataInfo_) ReadJson();
    return *dataInfo_;
}

void SaveReadInfo::CreateJson() {
    if (!dataInfo_) ReadJson();
    Store();
}

void SaveReadInfo::CreateJson(const MyDataInfo& record) {
    dataInfo_ = record;
    Store();
}

void SaveReadInfo::ReadJson() {
    // The first-run record is stored and then read back below, so a new install goes through the
    // same parser as later runs.
    if (!eng::Preferences::HasKey(kDataKey)) CreateJson(MyDataInfo::FirstRun());
    dataInfo_ = ReadStored(eng::Preferences::GetString(kDataKey));
}

MyDataInfo SaveReadInfo::ReadStored(const std::string& text) {
    std::vector<std::string> problems;
    std::optional<MyDataInfo> record = MyDataInfoJson::Read(text, problems);
    if (record && problems.empty()) return *record;
    // Copied before returning, because the next Store overwrites kDataKey. There is one backup
    // slot: a later unreadable text replaces it.
    eng::Preferences::SetString(kBackupKey, text);
    if (!record) {
        eng::Debug::LogError("SaveReadInfo: the stored \"data\" is not a save record; kept under \"" +
                             std::string(kBackupKey) + "\", starting from a new record");
        return MyDataInfo::FirstRun();
    }
    for (const std::string& p : problems)
        eng::Debug::LogError("SaveReadInfo: unreadable value in the stored \"data\", new-record value kept: " + p);
    eng::Debug::LogError("SaveReadInfo: the stored \"data\" is kept in full under \"" + std::string(kBackupKey) +
                         "\"");
    return *record;
}

void SaveReadInfo::Store() {
    eng::Preferences::SetString(kDataKey, MyDataInfoJson::Write(*dataInfo_));
    // On disk by the end of this frame: a crash or kill loses at most the frame it came in.
    eng::Preferences::Save();
}

void SaveReadInfo::Init() {
    eng::DontDestroyOnLoad(gameObject());
}

void SaveReadInfo::OnDisable() {
    // Store dereferences the optional, so it may run only once a record is held.
    if (dataInfo_) Store();
}
