#include "game/dolls/CantEatTitle.h"

#include <algorithm>

bool CantEatTitle::Refuses(FoodEnum food) const {
    return std::find(CantEat.begin(), CantEat.end(), food) != CantEat.end();
}
