#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/interaction/FoodEnum.h"

class Food;
class Food_Cut;
class FoodTitle;

// The placement engine's food steps: a released food combines with a food it overlaps into a dish
// from the food table, or is sliced together with it; and the making of a slice.
class HitSth_Food {
public:
    // True when the released food combined or was cut; foodEffect (may be null) is the smoke.
    static bool _CompoundFood(FoodTitle* foodTitle, const eng::GameObject* foodEffect);
    // Hides the food and puts its slice where it lay; null when the food has no slice template.
    static Food_Cut* CutFood(Food* food);
    // The box colliders of registered foods of those kinds that overlap coll in x and y, by kind
    // in list order; out is cleared first.
    static void _HitSthOnDrag(const eng::BoxCollider* coll, const std::vector<FoodEnum>& kinds,
                              std::vector<eng::BoxCollider*>& out);
    // Stacking is the stacking receptors' own business: never stacks here.
    static bool _StackFood(Food*, const eng::GameObject*) { return false; }
};
