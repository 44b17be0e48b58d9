/*
 * Turns an app's name into an opened store page. The JSON table is loaded and parsed at the first
 * lookup, and the caller's own package name decides which of the row's links is used.
 */
#include "game/services/MyGameAdress.h"

#include "engine/core/Debug.h"
#include "engine/data/Resources.h"
#include "engine/data/TextAsset.h"
#include "game/interaction/DontDestory.h"
#include "game/services/PromoJson.h"

namespace MyGameAdress {

std::map<std::string, MySystem, std::less<>> Parse(std::string_view text, std::string_view where) {
    std::map<std::string, MySystem, std::less<>> rows;
    const std::optional<nlohmann::json> j = PromoJson::ParseObject(text);
    if (!j) {
        eng::Debug::LogError("The store-link table " + std::string(where) + " is no JSON object");
        return rows;
    }
    for (const auto& [name, row] : j->items()) {
        // A bad row is logged and skipped, so the other rows still work.
        if (!row.is_object()) {
            eng::Debug::LogError("The store-link table " + std::string(where) + ": \"" + name + "\" is no row");
            continue;
        }
        rows[name] = {PromoJson::String(row, "ios"), PromoJson::String(row, "android"), PromoJson::String(row, "huawei")};
    }
    return rows;
}

const std::map<std::string, MySystem, std::less<>>& MyAdress() {
    // The static is filled once, even if several threads arrive together. A missing asset is
    // parsed as an empty object, and the table then stays empty for the whole run.
    static const std::map<std::string, MySystem, std::less<>> table = [] {
        const auto* asset = eng::Resources::Load<eng::TextAsset>(kTable);
        if (!asset) eng::Debug::LogError(std::string("No store-link table at ") + kTable);
        return Parse(asset ? asset->text() : std::string("{}"), kTable);
    }();
    return table;
}

void OpenStorePage(std::string_view name, std::string_view ownPackage, std::string_view huaweiSuffix) {
    const auto& table = MyAdress();
    const auto row = table.find(name);
    if (row == table.end()) return;
    // A package such as "com.game.huawei" ends with "huawei" and takes the huawei link; one
    // without the suffix takes the android link.
    if (ownPackage.ends_with(huaweiSuffix))
        DontDestory::OpenHuaweiMarket(row->second.huawei);
    else
        DontDestory::OpenMarket_Link(row->second.android);
}

}  // namespace MyGameAdress
