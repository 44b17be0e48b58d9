#pragma once
#include <gtest/gtest.h>

#include <string>

#include "game/dolls/BanShi.h"
#include "game/dolls/Character.h"
#include "game/dolls/FitScroll.h"
#include "game/interaction/Goods.h"
#include "game/interaction/Vessel.h"

// Where a finger takes and drops things when props are played with in a shipped room.

// The middle of an item's touch box, where a finger takes it.
inline eng::Vector3 Grip(Goods* item) { return item->this_Coll()->bounds().center; }

// A point a little above the middle of a receptor's landing box, to carry an item over.
inline eng::Vector3 Above(Vessel* receptor, float rise = 0.2f) {
    const eng::Vector2 c = receptor->this_Coll()->bounds().center();
    return {c.x, c.y + rise, 0};
}

// A doll of the shipped tray, taken off it and put straight into a receptor of the shown room.
inline Character* PutTrayDoll(const std::string& name, Vessel* into) {
    eng::Transform* t = BanShi::Instance()->fitScroll()->transform()->Find(name);
    Character* doll = t ? t->gameObject()->GetComponent<Character>() : nullptr;
    EXPECT_NE(doll, nullptr) << name;
    if (doll && into) doll->PutInScene(into->transform()->position(), into);
    return doll;
}
