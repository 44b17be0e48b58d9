/*
 * Describes how pieces and outfits are read from data, with the fields each cannot do without.
 */
#include "game/dolls/ClothesData.h"

#include "engine/core/FieldTable.h"

void ClothesPiece::Reflect(eng::FieldTable<ClothesPiece>& t) {
    t.Field("sprName", &ClothesPiece::sprName).Required();
    t.Field<eng::XYObject>("clothesPos", &ClothesPiece::clothesPos).Required();
}

void ClothesData::Reflect(eng::FieldTable<ClothesData>& t) {
    t.Field("clothesPosDic", &ClothesData::clothesPosDic).Required();
    // Optional: an outfit without it stays normal.
    t.Field("clothesType", &ClothesData::clothesType);
}
