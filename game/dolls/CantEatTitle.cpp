/*
 * Looks a food up in the reflected list; an empty list refuses nothing.
 */
#include "game/dolls/CantEatTitle.h"

#include <algorithm>

#include "engine/core/FieldTable.h"

bool CantEatTitle::Refuses(FoodEnum food) const {
    return std::find(CantEat.begin(), CantEat.end(), food) != CantEat.end();
}

void CantEatTitle::Reflect(eng::FieldTable<CantEatTitle>& t) { t.Field("CantEat", &CantEatTitle::CantEat); }
