#pragma once
#include <vector>

#include "engine/core/Math.h"

// A point drawn uniformly from the box with corners a and b until it lies inside the polygon
// (even-odd). An area whose box misses the polygon's inside would draw for ever, so after
// kMaxDraws misses the fallback is returned and `missed` is set.
struct PointInArea {
    static constexpr int kMaxDraws = 1000;

    static eng::Vector3 Draw(const std::vector<eng::Vector2>& polygon, const eng::Vector2& a, const eng::Vector2& b,
                             const eng::Vector3& fallback, bool& missed);
};
