#pragma once
#include "engine/core/Enum.h"

// The cooking station. Here only the dish kind that the save record carries (stored as its number).
class CookFood {
public:
    ENG_NESTED_ENUM(FoodType, int, none, applePie, steak)
};
