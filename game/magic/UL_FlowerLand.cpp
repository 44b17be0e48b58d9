/*
 * Draws a random flower kind when an empty plot is sown and leaves the stage change itself to the
 * base class.
 */
#include "game/magic/UL_FlowerLand.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"

void UL_FlowerLand::CreatFlower(FlowerStates nextStates) {
    // The kind is set before the base call, and seeding a plot that is not empty keeps its kind.
    if (nextStates == FlowerStates::seeding && nowStates == FlowerStates::nothing)
        createFlowerType = static_cast<FlowerType>(eng::Random::Range(static_cast<int>(FlowerType::aa),
                                                                      static_cast<int>(FlowerType::dd) + 1));
    Aut_FlowerLand::CreatFlower(nextStates);
}

void UL_FlowerLand::Reflect(eng::FieldTable<UL_FlowerLand>& t) { t.Inherit<Aut_FlowerLand>(); }
