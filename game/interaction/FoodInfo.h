#pragma once
#include <cstdint>
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/interaction/FoodComposeFood.h"

// One record of the food table, stored as its field table gives (the JSON keys are the field names,
// foodType the number of its flags); `name` links a record to the FoodTitle whose foodName it is.
class FoodInfo {
public:
    int16_t id = -1;  // negative: never combines
    std::string name;
    // The two foods that combine into this one; negative: not a combination.
    int32_t cid1 = -1;
    int32_t cid2 = -1;
    std::string pic;   // not empty: a combination creates this food from its template
    std::string pic2;  // not empty: the food can be sliced and has a slice template
    bool state = false;
    bool stack = false;  // can be sliced (together with pic2)
    bool proc = false;
    bool csy = false;
    std::string color;  // HTML colour of its effects, "#" optional
    FoodComposeFood foodType = FoodComposeFood::Food;

    FoodComposeFood GetFoodType() const { return foodType; }
    // White when `color` does not parse; a missing "#" is put in front and kept.
    eng::Color GetColor();
    bool IsCombination() const { return cid1 >= 0 && cid2 >= 0; }
    bool CanCut() const;

    static void Reflect(eng::FieldTable<FoodInfo>& t);
};
