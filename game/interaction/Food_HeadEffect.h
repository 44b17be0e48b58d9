#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/interaction/Food.h"

// A food that puts an effect on the eater's head half a second after it was eaten.
class Food_HeadEffect : public Food {
public:
    eng::Ref<eng::GameObject> effect;

    void EatFoodCall(Vessel* target) override;

    static void Reflect(eng::FieldTable<Food_HeadEffect>& t);

private:
    std::string effectPath_;
};
