/*
 * Tests outlines for convexity and clips segments against them, both by the sign of a 2D cross
 * product. ClipSegment takes the inner side from the sign of SignedArea, so either winding works,
 * but it does not check convexity itself. No state is kept between calls.
 */
#include "game/dolls/Geometry2D.h"

#include <algorithm>
#include <cmath>

// Shoelace sum, positive for a counter-clockwise outline: (0,0), (1,0), (1,1), (0,1) gives 0 + 1 +
// 1 + 0 = 2, so an area of 1.
float Geometry2D::SignedArea(const std::vector<eng::Vector2>& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice * 0.5f;
}

bool Geometry2D::IsConvex(const std::vector<eng::Vector2>& polygon, float tolerance) {
    const size_t n = polygon.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const eng::Vector2& p0 = polygon[i];
        const eng::Vector2& p1 = polygon[(i + 1) % n];
        const eng::Vector2& p2 = polygon[(i + 2) % n];
        const float turn = Cross(p1 - p0, p2 - p1);
        if (std::fabs(turn) <= tolerance) continue;
        const int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    // With all corners on one line no turn ever sets sign, and the outline counts as not convex.
    return sign != 0;
}

// Cyrus-Beck: narrow the parameter range [tIn, tOut] of a + t (b - a) edge by edge.
std::optional<ClippedSegment> Geometry2D::ClipSegment(const eng::Vector2& a, const eng::Vector2& b,
                                                      const std::vector<eng::Vector2>& polygon) {
    const size_t n = polygon.size();
    if (n < 3) return std::nullopt;
    const float winding = SignedArea(polygon) >= 0 ? 1.0f : -1.0f;
    const eng::Vector2 d = b - a;
    float tIn = 0, tOut = 1;
    for (size_t i = 0; i < n; ++i) {
        const eng::Vector2& e0 = polygon[i];
        const eng::Vector2 edge = polygon[(i + 1) % n] - e0;
        // Positive on the inner side of this edge.
        const float startSide = winding * Cross(edge, a - e0);
        const float rate = winding * Cross(edge, d);
        if (rate == 0) {
            if (startSide < 0) return std::nullopt;  // parallel and outside this edge
            continue;
        }
        // In that unit square, a = (0.5, 0.5) and b = (2, 0.5) give startSide 0.5 and rate -1.5 on
        // the right edge, so tOut becomes 1/3 and the end (1, 0.5).
        const float t = -startSide / rate;
        if (rate > 0)
            tIn = std::max(tIn, t);
        else
            tOut = std::min(tOut, t);
        if (tIn > tOut) return std::nullopt;
    }
    return ClippedSegment{a + d * tIn, a + d * tOut};
}
