#pragma once
#include "engine/core/Enum.h"

// The dishes of the cooking station. The save record carries one (stored as its number), so the kind
// lives down here; the station itself (CookFood) inherits it and names it CookFood::FoodType.
struct CookFoodTypes {
    ENG_NESTED_ENUM(FoodType, int, none, applePie, steak)
};
