#pragma once
#include <optional>
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/MyDataInfo.h"

// Keeper of the save record, stored as JSON under the preference "data". Callers change a field of
// DataInfo() and call CreateJson(). Survives engine-scene loads, so the record is read once a run.
class SaveReadInfo : public MonoSingleton<SaveReadInfo> {
public:
    static constexpr const char* kDataKey = "data";
    // Where a stored text that could not be read in full is kept, so no progress is lost for good.
    static constexpr const char* kBackupKey = "data_unreadable";

    static void Reflect(eng::FieldTable<SaveReadInfo>&) {}

    // The record in memory, read from the preferences on first use.
    MyDataInfo& DataInfo();
    // Stores the record in memory (read first when there is none) and saves the preferences.
    void CreateJson();
    // Makes record the one in memory, then stores it.
    void CreateJson(const MyDataInfo& record);
    // Reads the stored record; a new install stores the first-run record first. A text that cannot
    // be read is kept under kBackupKey, logged, and replaced by what could be read of it.
    void ReadJson();

    void Init() override;
    // The app quitting disables the object: the current record is written.
    void OnDisable() override;

private:
    void Store();
    static MyDataInfo ReadStored(const std::string& text);

    std::optional<MyDataInfo> dataInfo_;
};
