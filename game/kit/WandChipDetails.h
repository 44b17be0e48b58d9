#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/kit/WandChipType.h"

// A part's place on the wand as the part table writes it: { "x": .., "y": .., "z": .. }.
struct WandChipPos {
    float x = 0, y = 0, z = 0;

    eng::Vector3 ToVector3() const { return {x, y, z}; }
    static void Reflect(eng::FieldTable<WandChipPos>& t);
};

// One row of the wand-part table, and the record each part object carries.
struct WandChipDetails {
    WandChipType chipType = WandChipType::stick;
    std::string chipName;
    WandChipPos lPos;
    int sortingOrder = 0;
    std::string hexColor;  // a light's colour, six hex digits without "#"

    static void Reflect(eng::FieldTable<WandChipDetails>& t);
};
