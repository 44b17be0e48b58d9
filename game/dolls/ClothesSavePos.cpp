#include "game/dolls/ClothesSavePos.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/JsonText.h"
#include "engine/data/Resources.h"
#include "engine/data/TextAsset.h"

namespace {

constexpr const char* kTablePath = "ClothesData";

bool ReadPiece(const eng::Json& j, ClothesPiece& piece) {
    if (!j.is_object()) return false;
    const auto name = j.find("sprName");
    const auto pos = j.find("clothesPos");
    if (name == j.end() || !name->is_string() || pos == j.end() || !pos->is_object()) return false;
    const auto x = pos->find("x");
    const auto y = pos->find("y");
    if (x == pos->end() || y == pos->end()) return false;
    const std::optional<float> fx = eng::JsonFloat(*x), fy = eng::JsonFloat(*y);
    if (!fx || !fy) return false;
    piece.sprName = name->get<std::string>();
    piece.clothesPos = {*fx, *fy};
    return true;
}

// Fills one outfit; false with a reason when it cannot be used at all.
bool ReadOutfit(const eng::Json& j, const std::string& outfit, std::string_view source, ClothesData& data) {
    const auto parts = j.is_object() ? j.find("clothesPosDic") : j.end();
    if (parts == j.end() || !parts->is_object()) return false;
    if (const auto type = j.find("clothesType"); type != j.end())
        if (const std::optional<int> value = eng::JsonInt(*type)) data.clothesType = *value;
    for (const auto& [partName, pieceJson] : parts->items()) {
        const std::optional<int64_t> part = eng::TableOf<BodyEnum>().ValueOf(partName);
        ClothesPiece piece;
        if (!part || !ReadPiece(pieceJson, piece)) {
            eng::Debug::LogWarning(std::string(source) + ": outfit \"" + outfit + "\" part \"" + partName +
                                   "\" is not a dressable part with sprName and clothesPos; skipped");
            continue;
        }
        data.clothesPosDic[static_cast<BodyEnum>(*part)] = piece;
    }
    return true;
}

}  // namespace

const SerClothesData& ClothesSavePos::DataInfo() {
    if (!loaded_) ReadJson();
    return dataInfo_;
}

void ClothesSavePos::set_DataInfo(SerClothesData info) {
    dataInfo_ = std::move(info);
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
    const eng::Json j = eng::Json::parse(text, nullptr, false);
    const auto all = j.is_object() ? j.find("AllClothesData") : j.end();
    if (all == j.end() || !all->is_object()) {
        eng::Debug::LogError(std::string(source) + ": not an outfit table (no \"AllClothesData\" object); "
                             "no outfit can be dressed");
        return std::nullopt;
    }
    SerClothesData table;
    for (const auto& [outfit, entry] : all->items()) {
        ClothesData data;
        if (ReadOutfit(entry, outfit, source, data))
            table.AllClothesData[outfit] = std::move(data);
        else
            eng::Debug::LogError(std::string(source) + ": outfit \"" + outfit + "\" has no \"clothesPosDic\" object; skipped");
    }
    return table;
}
