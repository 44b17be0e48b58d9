#pragma once
#include <vector>

#include "engine/core/Math.h"

// Geometry on closed outlines (the edge from the last point back to the first always counts).
class MyHelper {
public:
    // Even-odd test of a ray from the point towards +x; z is ignored. An empty outline: false.
    static bool IsInPolygon(const eng::Vector3& checkPoint, const std::vector<eng::Vector2>& polygonPoints);

    // The vertical line through the point, to find the ground under it. False: the point is inside.
    // True with isUp: no part of the outline on or above the point; hitPoint is then the highest
    // crossing under it, when found is true. With no crossing under it (found false, e.g. outside
    // the outline's x span) hitPoint is the point itself, never a ground at -3.4e38.
    // True without isUp: the point is outside with outline above it.
    static bool IsInPolygon(const eng::Vector3& checkPoint, const std::vector<eng::Vector3>& polygonPoints,
                            bool& isUp, eng::Vector3& hitPoint, bool& found);
    static bool IsInPolygon(const eng::Vector3& checkPoint, const std::vector<eng::Vector3>& polygonPoints,
                            bool& isUp, eng::Vector3& hitPoint);

    // The outline's horizontal span at the point's height (kept 0.01 inside its y range); the
    // greatest x is pulled in by 0.01. With no crossing: minX = maxX = checkPoint.x, false.
    static bool FindGroundX(const eng::Vector3& checkPoint, const std::vector<eng::Vector3>& polygonPoints,
                            float& minX, float& maxX);

    // The least and greatest x where the outline meets y = hitPos.y; +/-3.4e38 when it never does.
    static void FindMinMaxX(const eng::Vector2& hitPos, const std::vector<eng::Vector2>& points, float& minX,
                            float& maxX);

    static float pointToLineDist(const eng::Vector2& p, const eng::Vector2& a, const eng::Vector2& b);
    static eng::Vector2 pointToLineDist_Point(const eng::Vector2& p, const eng::Vector2& a, const eng::Vector2& b);

    // The outline's point nearest to point; of equally near edges the closing edge wins, then the
    // earlier edge. An empty outline gives (3.4e38, 3.4e38): callers must check.
    static eng::Vector2 pintoToPolygonMinDist(const eng::Vector2& point, const std::vector<eng::Vector2>& points);
};
