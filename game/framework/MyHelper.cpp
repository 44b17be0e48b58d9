/*
 * Answers geometric questions about polygons given as point lists, where the last point joins back
 * to the first. The containment and range methods intersect each edge with a horizontal or
 * vertical line through the point. The distance methods project the point onto each edge instead.
 * Nothing is stored between calls.
 */
#include "game/framework/MyHelper.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kFloatMax = std::numeric_limits<float>::max();

// The x where the edge p-q meets the height y (p.y must differ from q.y).
template <class V>
float CrossX(const V& p, const V& q, float y) {
    // For p (0,0), q (4,2) and y 1 this gives 0 + 1 * 4 / 2 = 2.
    return p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
}

}  // namespace

// Counts the edges met by a ray towards larger x; an odd count means inside. In a square from 0 to
// 2, the point (1,1) meets just the right edge, so the count is 1.
bool MyHelper::IsInPolygon(const eng::Vector3& check, const std::vector<eng::Vector2>& pts) {
    const size_t n = pts.size();
    int count = 0;
    for (size_t i = 1; i <= n; ++i) {
        const eng::Vector2& p = pts[i - 1];
        const eng::Vector2& q = pts[i % n];
        // The lower end is excluded and the upper one included, so a ray through a corner joining
        // two rising edges counts it once.
        if (!(check.y > std::min(p.y, q.y) && check.y <= std::max(p.y, q.y) && check.x <= std::max(p.x, q.x) &&
              p.y != q.y))
            continue;
        if (p.x == q.x || check.x <= CrossX(p, q, check.y)) ++count;
    }
    return count % 2 == 1;
}

// Works along the vertical line through the point. Over a square from 0 to 2, the point (1,3) gets
// the hit y = 2, isUp true and the result true; (1,1) gets the hit y = 0, isUp false and the
// result false.
bool MyHelper::IsInPolygon(const eng::Vector3& check, const std::vector<eng::Vector3>& pts, bool& isUp,
                           eng::Vector3& hitPoint, bool& found) {
    const size_t n = pts.size();
    found = false;
    hitPoint = check;
    int above = 0;
    for (size_t i = 1; i <= n; ++i) {
        const eng::Vector3& p = pts[i - 1];
        const eng::Vector3& q = pts[i % n];
        if (!(std::min(p.x, q.x) < check.x && check.x <= std::max(p.x, q.x) && p.x != q.x)) continue;
        const float yCross = p.y + (check.x - p.x) * (q.y - p.y) / (q.x - p.x);
        // Keeps the highest crossing at or below the point; with none, hitPoint stays equal to
        // check.
        if (yCross <= check.y && (!found || yCross > hitPoint.y)) {
            hitPoint = eng::Vector3(check.x, yCross, check.z);
            found = true;
        }
        if (yCross >= check.y) ++above;
    }
    isUp = above == 0;
    return above % 2 == 0;
}

bool MyHelper::IsInPolygon(const eng::Vector3& check, const std::vector<eng::Vector3>& pts, bool& isUp,
                           eng::Vector3& hitPoint) {
    bool found = false;
    return IsInPolygon(check, pts, isUp, hitPoint, found);
}

bool MyHelper::FindGroundX(const eng::Vector3& check, const std::vector<eng::Vector3>& pts, float& minX,
                           float& maxX) {
    float minY = kFloatMax, maxY = -kFloatMax;
    for (const eng::Vector3& p : pts) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Pulls the height 0.01 inside the polygon's extent, so a point above or below still crosses
    // edges: with heights 0 to 2, a y of 5 becomes 1.99.
    const float y = std::max(std::min(check.y, maxY - 0.01f), minY + 0.01f);
    minX = kFloatMax;
    maxX = -kFloatMax;
    const size_t n = pts.size();
    for (size_t i = 1; i <= n; ++i) {
        const eng::Vector3& p = pts[i - 1];
        const eng::Vector3& q = pts[i % n];
        if (!(y > std::min(p.y, q.y) && p.y != q.y && y <= std::max(p.y, q.y))) continue;
        const float x = CrossX(p, q, y);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    // No edge was crossed, as with an empty or flat polygon, so both limits fall back to the
    // point's own x.
    if (minX > maxX) {
        minX = maxX = check.x;
        return false;
    }
    maxX -= 0.01f;
    return true;
}

// Unlike FindGroundX, the height is not clamped. If no edge is reached, minX stays above maxX,
// which tells the caller there is no range.
void MyHelper::FindMinMaxX(const eng::Vector2& hitPos, const std::vector<eng::Vector2>& pts, float& minX,
                           float& maxX) {
    minX = kFloatMax;
    maxX = -kFloatMax;
    const size_t n = pts.size();
    for (size_t i = 1; i <= n; ++i) {
        const eng::Vector2& a = pts[i - 1];
        const eng::Vector2& b = pts[i % n];
        if (a.y == b.y || hitPos.y < std::min(a.y, b.y) || hitPos.y > std::max(a.y, b.y)) continue;
        const float x = CrossX(a, b, hitPos.y);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
}

eng::Vector2 MyHelper::pointToLineDist_Point(const eng::Vector2& p, const eng::Vector2& a, const eng::Vector2& b) {
    // A zero-length segment would make the division below 0 / 0.
    if (a == b) return a;
    const eng::Vector2 ab = b - a;
    // The position along the segment, 0 at a and 1 at b. From (0,0) to (4,0), the point (1,3)
    // gives 4 / 16 = 0.25, hence (1,0).
    const float t = glm::dot(p - a, ab) / glm::dot(ab, ab);
    if (t >= 1) return b;
    if (t <= 0) return a;
    return a + t * ab;
}

float MyHelper::pointToLineDist(const eng::Vector2& p, const eng::Vector2& a, const eng::Vector2& b) {
    return glm::distance(p, pointToLineDist_Point(p, a, b));
}

// Gives the nearest point on the outline, even for a point inside. An empty polygon returns the
// largest float in both coordinates.
eng::Vector2 MyHelper::pintoToPolygonMinDist(const eng::Vector2& point, const std::vector<eng::Vector2>& pts) {
    float best = kFloatMax;
    eng::Vector2 answer(kFloatMax, kFloatMax);
    const size_t n = pts.size();
    // The closing edge (point 0, point n-1) first, then (1, 0), (2, 1), ...
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping when i is 0.
        const eng::Vector2 nearest = pointToLineDist_Point(point, pts[i], pts[(i + n - 1) % n]);
        const float d = glm::distance(point, nearest);
        if (d < best) {
            best = d;
            answer = nearest;
        }
    }
    return answer;
}
