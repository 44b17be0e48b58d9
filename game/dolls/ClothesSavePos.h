#pragma once
#include <optional>
#include <string_view>

#include "engine/core/FieldTableFwd.h"
#include "game/dolls/ClothesData.h"
#include "game/framework/MonoSingleton.h"

// Holds the outfit table "ClothesData", read on first use. A missing or malformed table stays
// empty (logged) and is tried again on the next read, so every outfit then dresses nothing.
class ClothesSavePos : public MonoSingleton<ClothesSavePos> {
public:
    const SerClothesData& DataInfo();
    void set_DataInfo(SerClothesData info);

    // Loads the packed table into dataInfo.
    void ReadJson();

    // The table written in text; nullopt (logged, naming source) when it is malformed. An outfit
    // entry that is malformed is skipped with a log line; the rest of the table still counts.
    static std::optional<SerClothesData> Parse(std::string_view text, std::string_view source);

    static void Reflect(eng::FieldTable<ClothesSavePos>&) {}

private:
    SerClothesData dataInfo_;
    bool loaded_ = false;
};
