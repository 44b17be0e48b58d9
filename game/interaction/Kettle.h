#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/RoutineHandle.h"
#include "game/interaction/FoodEnum.h"

class TouchItem;

// A pourer beside a touchable item: while held it tilts, shows its drops and fills every empty cup
// that stayed under its spout for half a second.
class Kettle : public eng::MonoBehaviour {
public:
    std::string waterName = "water";  // "yushi" is fish food
    std::vector<FoodEnum> foodEnums{FoodEnum::water};
    eng::Ref<eng::GameObject> effect;
    eng::Ref<eng::BoxCollider> water_Coll;
    bool addfirebase = false;
    bool canAddWater = false;

    void Start() override;

    static void Reflect(eng::FieldTable<Kettle>& t);

private:
    void Press();
    void Release();
    void Tilt(bool forward);
    eng::Routine Pour();
    void FillWhatStayed();

    eng::RoutineHandle pouring_;
    std::vector<eng::BoxCollider*> sample_;
    std::vector<eng::Ref<eng::BoxCollider>> before_;
};
