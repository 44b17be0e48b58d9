#pragma once
#include "engine/core/Enum.h"

// Bit flags of a food record's foodType (FoodCompose::Food); the table stores them as an integer.
ENG_ENUM(FoodComposeFood, int, Food = 1, Feed = 2, Pills = 4, ManaPotion = 8)
