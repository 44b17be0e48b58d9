/*
 * Switches the station from collecting to cooking. The dish selects one of two kitchen objects,
 * and the tool bar and collect boards are only touched once that object is known to exist.
 */
#include "game/quest/CookFood.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "game/kit/LToolsBar.h"

void CookFood::Reflect(eng::FieldTable<CookFood>& t) {
    t.Field("collect", &CookFood::collect)
        .Field("cookApplePie", &CookFood::cookApplePie)
        .Field("cookSteak", &CookFood::cookSteak);
}

void CookFood::StartCookFood(FoodType dish) {
    // A value that is neither dish, such as none, gives null and ends in the error below.
    eng::GameObject* kitchen = dish == FoodType::applePie ? cookApplePie.get()
                               : dish == FoodType::steak  ? cookSteak.get()
                                                          : nullptr;
    // A board without its dish would leave the child at an empty station, so nothing changes.
    if (!kitchen) {
        eng::Debug::LogError("CookFood: no kitchen for the dish " + eng::EnumName(dish));
        return;
    }
    LToolsBar::Instance()->ShowHideLToolBan(false);
    if (collect) collect->SetActive(false);
    kitchen->SetActive(true);
}
