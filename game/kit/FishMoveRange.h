#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The water a FishMove swims in: the polygon of its corners (world positions, read each time) and
// the box, between two corners, in which its next points are drawn.
class FishMoveRange : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<eng::Transform>> range_Tfs;
    eng::Ref<eng::Transform> lRangePoint, rRangePoint;

    // A random point inside the area, z 0; `fallback` when the box misses it (logged once).
    eng::Vector3 GetNextPoint_World(const eng::Vector3& fallback);
    // The same point relative to the fish's parent, as its next local position.
    eng::Vector3 GetNextPoint_Local(const eng::Transform* fishPar, const eng::Vector3& fallback);

    static void Reflect(eng::FieldTable<FishMoveRange>& t) {
        t.Field("range_Tfs", &FishMoveRange::range_Tfs)
            .Field("lRangePoint", &FishMoveRange::lRangePoint)
            .Field("rRangePoint", &FishMoveRange::rRangePoint);
    }

private:
    std::vector<eng::Vector2> polygon_;
    bool warned_ = false;
};
