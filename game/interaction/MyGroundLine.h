#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/framework/MonoSingleton.h"

class Goods;

// The floor of every room: items let go above the ground line ("GroundLine") fall onto it; let go
// inside the floor strip they stay at their height with a little hop. A free item's depth is its
// resting height.
class MyGroundLine : public MonoSingleton<MyGroundLine> {
public:
    // The height of the ground line under the point, or the point's own height without one.
    float PointFromGround(const eng::Vector3& worldPos) const;
    void DropDown(Goods* dropGoods);
    void DropDown(Goods* dropGoods, const eng::Vector3& dropPos);

    static void Reflect(eng::FieldTable<MyGroundLine>&) {}
};
