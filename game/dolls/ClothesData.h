#pragma once
#include <map>
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/dolls/BodyEnum.h"
#include "game/dolls/clothesType.h"

// One part of an outfit: its sprite in the clothes atlas ("" = none) and the part's local position,
// stored as { "x": .., "y": .. }. A piece without either is left out.
struct ClothesPiece {
    std::string sprName;
    eng::Vector2 clothesPos{0, 0};

    static void Reflect(eng::FieldTable<ClothesPiece>& t);
    bool operator==(const ClothesPiece&) const = default;
};

// An outfit: a piece per dressable part, keyed by BodyEnum member name (a part missing from the
// table is left where it is). An outfit without clothesPosDic is left out.
struct ClothesData {
    std::map<BodyEnum, ClothesPiece> clothesPosDic;
    int clothesType = static_cast<int>(::clothesType::normal);

    static void Reflect(eng::FieldTable<ClothesData>& t);
    bool operator==(const ClothesData&) const = default;
};

// The outfit table, by outfit name.
struct SerClothesData {
    std::map<std::string, ClothesData> AllClothesData;
};

// Declared beside the table records by its authoring tool; nothing in the game reads it.
struct ClothesPos {
    eng::Vector2 body{0, 0}, lArm{0, 0}, rArm{0, 0}, lLeg{0, 0}, rLeg{0, 0};
};
