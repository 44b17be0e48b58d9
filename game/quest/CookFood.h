#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/CookFoodTypes.h"
#include "game/framework/MonoSingleton.h"

// The cooking station: first the collect boards, then the kitchen of the dish whose board's button
// was tapped. One dish a visit; every visit gets a fresh copy of the station.
class CookFood : public MonoSingleton<CookFood>, public CookFoodTypes {
public:
    eng::Ref<eng::GameObject> collect;
    eng::Ref<eng::GameObject> cookApplePie;
    eng::Ref<eng::GameObject> cookSteak;

    void StartCookFood(FoodType dish);

    static void Reflect(eng::FieldTable<CookFood>& t);
};
