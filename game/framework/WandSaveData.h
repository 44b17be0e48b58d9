#pragma once
#include <string>
#include <vector>

// One saved wand: its part names in the order the designer's wand held them.
struct WandSaveData {
    std::vector<std::string> chipNames;

    bool operator==(const WandSaveData&) const = default;
};
