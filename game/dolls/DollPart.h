#pragma once
#include "engine/core/Math.h"

namespace eng {
class Component;
class Transform;
}  // namespace eng
class Character;
class Goods;

// What the body-part receptors share: their doll, the point-in-item test and the brief smile.
class DollPart {
public:
    // The nearest doll at or above the part; nullptr under a figure that is no doll.
    static Character* DollOf(const eng::Component* part);
    // The point's x and y lie inside the item's touch box.
    static bool PointInItem(Goods* item, const eng::Vector3& point);
    // 2D distance from the centre of the item's touch box to the point.
    static float DistanceToItem(Goods* item, const eng::Vector3& point);
    // The doll smiles for 1 s, unless it sleeps or wears make-up.
    static void SmileBriefly(Character* doll);
    // Where a pushed-off item is re-dropped: beside its own x, at the owner's height.
    static eng::Vector2 Beside(const eng::Transform* item, float offset, float y);
};
