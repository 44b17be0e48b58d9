#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "game/shell/LocalizationKey.h"

// The UI texts of the device's language: one packed JSON table per language, loaded once on first
// use of Instance and looked up by LocalizationKey. A key the table lacks shows its member name.
class LocalizationConfig {
public:
    static constexpr std::string_view kTableFolder = "general/config/binary/langs/";

    // The one table of the run, in the running world's device language.
    static LocalizationConfig& Instance();

    // Loads the table of a language now (Instance uses the device's).
    explicit LocalizationConfig(eng::SystemLanguage language);

    std::vector<std::string> supportedLangs{"Chinese",    "ChineseTraditional", "Japanese",   "Korean",
                                            "German",     "French",             "Spanish",    "Portuguese",
                                            "Indonesian", "Turkish",            "Vietnamese", "Arabic"};
    std::map<LocalizationKey, std::string> datas;

    // The table name a device language loads: a supported name as it is, else "Chinese" for any
    // Chinese, else "en".
    std::string TableName(eng::SystemLanguage language) const;
    // The resource path of the table that was read ("" when none could be).
    const std::string& tablePath() const { return tablePath_; }

    // Adds the texts of a table's JSON text to datas; false (logged with source) when it is not a
    // table at all.
    bool ReadTable(std::string_view text, const std::string& source);

    std::string Get(LocalizationKey key) const;
    // A key's member name gives its text; any other string comes back as it is.
    std::string Get(std::string_view name) const;

private:
    bool LoadTable(const std::string& path);

    std::string tablePath_;
};
