#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/FoodEnum.h"

// The foods a doll or mini figure refuses; read by its mouth.
class CantEatTitle : public eng::Component {
public:
    std::vector<FoodEnum> CantEat;

    bool Refuses(FoodEnum food) const;

    static void Reflect(eng::FieldTable<CantEatTitle>& t);
};
