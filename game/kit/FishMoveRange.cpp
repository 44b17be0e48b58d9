/*
 * Picks swim targets by handing the outline and the box corners to PointInArea::Draw. The local
 * variant wraps the world one, shifting the fallback into world space and the result back.
 */
#include "game/kit/FishMoveRange.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/kit/PointInArea.h"

eng::Vector3 FishMoveRange::GetNextPoint_World(const eng::Vector3& fallback) {
    if (!lRangePoint || !rRangePoint) return fallback;
    polygon_.clear();
    // Unset corners are left out, and the outline follows corners that have moved since the last
    // draw.
    for (const auto& t : range_Tfs)
        if (t) polygon_.emplace_back(t->position());
    bool missed = false;
    const eng::Vector3 p = PointInArea::Draw(polygon_, eng::Vector2(lRangePoint->position()),
                                             eng::Vector2(rRangePoint->position()), fallback, missed);
    if (missed && !warned_) {
        warned_ = true;
        eng::Debug::LogWarning("FishMoveRange on " + gameObject()->name() + ": its box misses its outline");
    }
    return p;
}

eng::Vector3 FishMoveRange::GetNextPoint_Local(const eng::Transform* fishPar, const eng::Vector3& fallback) {
    // The shift uses the parent's position alone: with the parent at (5, 0), world point (7, 1)
    // becomes (2, 1).
    const eng::Vector3 origin = fishPar ? fishPar->position() : eng::Vector3(0, 0, 0);
    return GetNextPoint_World(fallback + origin) - origin;
}
