/*
 * Maps a food table record to its fields and answers the two questions that need more than one
 * stored value: its colour and whether it can be sliced.
 */
#include "game/interaction/FoodInfo.h"

#include "engine/core/FieldTable.h"
#include "game/framework/MyUtil.h"

void FoodInfo::Reflect(eng::FieldTable<FoodInfo>& t) {
    t.Field("id", &FoodInfo::id);
    t.Field("name", &FoodInfo::name);
    t.Field("cid1", &FoodInfo::cid1);
    t.Field("cid2", &FoodInfo::cid2);
    t.Field("pic", &FoodInfo::pic);
    t.Field("pic2", &FoodInfo::pic2);
    t.Field("state", &FoodInfo::state);
    t.Field("stack", &FoodInfo::stack);
    t.Field("proc", &FoodInfo::proc);
    t.Field("csy", &FoodInfo::csy);
    t.Field("color", &FoodInfo::color);
    t.Field<eng::FlagsAsNumber<FoodComposeFood>>("foodType", &FoodInfo::foodType);
}

eng::Color FoodInfo::GetColor() {
    // The prefixed text is stored, so a second call finds the "#" and adds no other: "ff0000"
    // stays "#ff0000".
    if (!color.starts_with('#')) color = "#" + color;
    eng::Color c;
    return MyUtil::TryParseHtmlString(color, c) ? c : eng::Color::White();
}

bool FoodInfo::CanCut() const { return stack && !MyUtil::IsNull(pic2); }
