/*
 * Tests random points of a box against a polygon until one lies inside or the draw limit is
 * reached.
 */
#include "game/kit/PointInArea.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/framework/MyHelper.h"

eng::Vector3 PointInArea::Draw(const std::vector<eng::Vector2>& polygon, const eng::Vector2& a, const eng::Vector2& b,
                               const eng::Vector3& fallback, bool& missed) {
    missed = false;
    for (int i = 0; i < kMaxDraws; ++i) {
        // Taking the minimum and maximum lets a and b be any two opposite corners.
        const eng::Vector3 p{eng::Random::Range(std::min(a.x, b.x), std::max(a.x, b.x)),
                             eng::Random::Range(std::min(a.y, b.y), std::max(a.y, b.y)), 0};
        if (MyHelper::IsInPolygon(p, polygon)) return p;
    }
    missed = true;
    return fallback;
}
