#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The water of a Port_FishMove, in local coordinates: its outline is read from the corners once,
// on first use, and kept.
class Port_FishMoveRange : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<eng::Transform>> range_Tfs;
    eng::Ref<eng::Transform> lRangePoint, rRangePoint;
    std::vector<eng::Vector2> range_V3s;

    // A random local point inside the outline, z 0; `fallback` when the box misses it (logged once).
    eng::Vector3 GetNextPoint(const eng::Vector3& fallback);
    void InitPos();

    static void Reflect(eng::FieldTable<Port_FishMoveRange>& t) {
        t.Field("range_Tfs", &Port_FishMoveRange::range_Tfs)
            .Field("lRangePoint", &Port_FishMoveRange::lRangePoint)
            .Field("rRangePoint", &Port_FishMoveRange::rRangePoint);
    }

private:
    bool warned_ = false;
};
