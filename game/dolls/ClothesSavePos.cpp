/*
 * Loads the outfit table on first demand and keeps it for later readers. DataInfo calls ReadJson,
 * which hands the text asset to Parse and stores a good result through set_DataInfo. Parse touches
 * no member, so it can check a text without changing the table in use.
 */
#include "game/dolls/ClothesSavePos.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/data/LenientJson.h"
#include "engine/data/Records.h"
#include "engine/data/Resources.h"
#include "engine/data/TextAsset.h"

namespace {

constexpr const char* kTablePath = "ClothesData";

// Notes on single parts are warnings: the outfit still dresses with the parts it has.
class TableLog : public eng::RecordReadContext {
public:
    // Only a view of the source name is kept, so the caller's text must outlive the log.
    explicit TableLog(std::string_view source) : RecordReadContext(true), source_(source) {}
    void Error(std::string_view message) override {
        eng::Debug::LogWarning(std::string(source_) + ": " + JsonPath() + ": " + std::string(message));
    }

private:
    std::string_view source_;
};

}  // namespace

const SerClothesData& ClothesSavePos::DataInfo() {
    // The flag is set only by set_DataInfo, so a failed load is repeated, and its error logged
    // again, on each call.
    if (!loaded_) ReadJson();
    return dataInfo_;
}

void ClothesSavePos::set_DataInfo(SerClothesData info) {
    dataInfo_ = std::move(info);
    // Marking the table as loaded keeps a table set by code from being replaced by the packed one
    // on the next DataInfo.
    loaded_ = true;
}

void ClothesSavePos::ReadJson() {
    const eng::TextAsset* text = eng::Resources::Load<eng::TextAsset>(kTablePath);
    if (!text) {
        eng::Debug::LogError("Resources里没有ClothesData衣服位置数据，序列化一个，放到Resources里");
        return;
    }
    if (std::optional<SerClothesData> table = Parse(text->text(), kTablePath)) set_DataInfo(std::move(*table));
}

std::optional<SerClothesData> ClothesSavePos::Parse(std::string_view text, std::string_view source) {
    TableLog log(source);
    const std::optional<eng::Json> doc = eng::ParseLenient(text, log);
    const eng::Json* all = nullptr;
    if (doc && doc->is_object())
        if (const auto it = doc->find("AllClothesData"); it != doc->end() && it->is_object()) all = &*it;
    // Unreadable text, a root that is no object, and an AllClothesData that is absent or no object
    // all end here.
    if (!all) {
        eng::Debug::LogError(std::string(source) + ": not an outfit table (no \"AllClothesData\" object); "
                             "no outfit can be dressed");
        return std::nullopt;
    }
    SerClothesData table;
    // The pushed keys build the path that warnings print, so a note names the outfit it belongs
    // to.
    log.PushKey("AllClothesData");
    for (const auto& [outfit, entry] : all->items()) {
        log.PushKey(outfit);
        ClothesData data;
        if (eng::ReadRecord(data, entry, log))
            table.AllClothesData[outfit] = std::move(data);
        else
            eng::Debug::LogError(std::string(source) + ": outfit \"" + outfit + "\" has no \"clothesPosDic\" object; skipped");
        // Runs for good and skipped outfits alike; otherwise the next outfit's path would be
        // nested under this one.
        log.Pop();
    }
    return table;
}
