#pragma once
#include "engine/core/Enum.h"

// The kind of a food: the key of the food registry and of the per-scene food templates.
ENG_ENUM(FoodEnum, int, other, water, hamburger_Piece, hamburger_Bread, stackFood, fire, flower, flowerLand, cake,
         chocolate, ice)
