/*
 * The constructor picks a table name for the language, loads that table into datas and falls back
 * to English if it cannot be read. Lookups afterwards only read datas, and they return a name
 * instead of failing when a text is absent.
 */
#include "game/shell/LocalizationConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/Resources.h"
#include "engine/data/TextAsset.h"
#include "engine/platform/Device.h"

LocalizationConfig& LocalizationConfig::Instance() {
    // Built on the first call, so a language change during the run has no effect.
    static LocalizationConfig instance(eng::Device::systemLanguage());
    return instance;
}

LocalizationConfig::LocalizationConfig(eng::SystemLanguage language) {
    const std::string name = TableName(language);
    // When the name is already "en" a failed load is not tried a second time.
    if (LoadTable(std::string(kTableFolder) + name + "-lang") || name == "en") return;
    // Better English titles than bare key names on a device whose language has no table.
    LoadTable(std::string(kTableFolder) + "en-lang");
}

std::string LocalizationConfig::TableName(eng::SystemLanguage language) const {
    const std::string name = eng::EnumName(language);
    if (std::find(supportedLangs.begin(), supportedLangs.end(), name) != supportedLangs.end()) return name;
    // ChineseTraditional is in the list and keeps its own table; a Chinese name that is not listed
    // shares "Chinese".
    return name.find("Chinese") != std::string::npos ? "Chinese" : "en";
}

bool LocalizationConfig::LoadTable(const std::string& path) {
    const eng::TextAsset* asset = eng::Resources::Load<eng::TextAsset>(path);
    if (!asset) {
        eng::Debug::LogError("LocalizationConfig: no language table " + path);
        return false;
    }
    // The path is recorded only after a successful read, so tablePath never names a rejected
    // table.
    if (!ReadTable(asset->text(), path)) return false;
    tablePath_ = path;
    return true;
}

bool LocalizationConfig::ReadTable(std::string_view text, const std::string& source) {
    // The false turns exceptions off: malformed text gives a discarded value, which fails the
    // object test below like any other non-table.
    const nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
    if (!table.is_object()) {
        eng::Debug::LogError("LocalizationConfig: language table " + source + " is not a JSON object");
        return false;
    }
    for (const auto& [name, value] : table.items()) {
        LocalizationKey key{};
        // A bad entry is logged and skipped, and the rest of the table still loads.
        if (!eng::TryParseEnum(name, key))
            eng::Debug::LogWarning("LocalizationConfig: " + source + " has \"" + name + "\", which is no text key");
        else if (!value.is_string())
            eng::Debug::LogWarning("LocalizationConfig: " + source + " gives \"" + name + "\" no text");
        else
            datas[key] = value.get<std::string>();
    }
    return true;
}

std::string LocalizationConfig::Get(LocalizationKey key) const {
    const auto found = datas.find(key);
    return found != datas.end() ? found->second : eng::EnumName(key);
}

std::string LocalizationConfig::Get(std::string_view name) const {
    LocalizationKey key{};
    return eng::TryParseEnum(name, key) ? Get(key) : std::string(name);
}
