/*
 * Draws random local points inside an outline of corner transforms; the corners are cached on the
 * first draw, while the two box corners are read afresh on each call.
 */
#include "game/kit/Port_FishMoveRange.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/kit/PointInArea.h"

void Port_FishMoveRange::InitPos() {
    for (const auto& t : range_Tfs)
        if (t) range_V3s.emplace_back(t->localPosition());
}

eng::Vector3 Port_FishMoveRange::GetNextPoint(const eng::Vector3& fallback) {
    if (!lRangePoint || !rRangePoint) return fallback;
    // If no corner is set, the outline stays empty and InitPos runs again on the next call.
    if (range_V3s.empty()) InitPos();
    bool missed = false;
    const eng::Vector3 p = PointInArea::Draw(range_V3s, eng::Vector2(lRangePoint->localPosition()),
                                             eng::Vector2(rRangePoint->localPosition()), fallback, missed);
    if (missed && !warned_) {
        warned_ = true;
        eng::Debug::LogWarning("Port_FishMoveRange on " + gameObject()->name() + ": its box misses its outline");
    }
    return p;
}
