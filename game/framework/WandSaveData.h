#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"

// One saved wand: its part names in the order the designer's wand held them.
struct WandSaveData {
    std::vector<std::string> chipNames;

    static void Reflect(eng::FieldTable<WandSaveData>& t);

    bool operator==(const WandSaveData&) const = default;
};
