#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"

// The part of a segment inside a convex polygon: first == second when it is a single point.
struct ClippedSegment {
    eng::Vector2 first;
    eng::Vector2 second;
    bool IsPoint() const { return first == second; }
};

// Convex-polygon geometry for the mini-play areas (point-in-polygon is MyHelper::IsInPolygon).
// Polygons are closed outlines in either winding.
class Geometry2D {
public:
    // True when every turn goes the same way; turns whose cross product is within tolerance of
    // zero (collinear corners) count as either way. Fewer than three corners: false.
    static bool IsConvex(const std::vector<eng::Vector2>& polygon, float tolerance = 1e-5f);

    // The segment a-b clipped to the polygon, taken as convex; ends keep the a-to-b order.
    // nullopt when they do not meet or the polygon has fewer than three corners.
    static std::optional<ClippedSegment> ClipSegment(const eng::Vector2& a, const eng::Vector2& b,
                                                     const std::vector<eng::Vector2>& polygon);

private:
    static float Cross(const eng::Vector2& u, const eng::Vector2& v) { return u.x * v.y - u.y * v.x; }
    static float SignedArea(const std::vector<eng::Vector2>& polygon);
};
