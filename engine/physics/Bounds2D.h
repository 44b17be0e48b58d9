/*
 * Stores two corners and derives the rest from them. The tests expect min not to exceed max on
 * either axis, and edges count as inside, so boxes that merely touch intersect.
 */
#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace eng {

// An axis-aligned box in world units.
struct Bounds2D {
    Vector2 min{0, 0};
    Vector2 max{0, 0};

    Vector2 center() const { return (min + max) * 0.5f; }
    Vector2 size() const { return max - min; }
    Vector2 extents() const { return (max - min) * 0.5f; }
    bool Contains(const Vector2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Intersects(const Bounds2D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    // A default box is a point at the origin and would pull the result there, so start from a real
    // box.
    void Encapsulate(const Bounds2D& o) {
        min = {std::min(min.x, o.min.x), std::min(min.y, o.min.y)};
        max = {std::max(max.x, o.max.x), std::max(max.y, o.max.y)};
    }
};

}  // namespace eng
