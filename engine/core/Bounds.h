/*
 * Stores a box as centre and full size and derives its corners when asked; growing a box works on
 * the corners and goes back through FromMinMax. Faces count as inside, so boxes that just touch
 * intersect.
 */
#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace eng {

// An axis-aligned box in world space.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 size{0, 0, 0};

    Bounds() = default;
    Bounds(const Vector3& c, const Vector3& s) : center(c), size(s) {}
    // Corners at 2 and 6 on an axis give centre 4 and size 4.
    static Bounds FromMinMax(const Vector3& lo, const Vector3& hi) { return {(lo + hi) * 0.5f, hi - lo}; }

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
    bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y && a0.z <= b1.z && b0.z <= a1.z;
    }
    // A default box is a point at the origin, so growing one keeps the origin inside; start from a
    // real point to avoid that.
    void Encapsulate(const Vector3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
    }
    bool operator==(const Bounds&) const = default;
};

// The world box around a local box's corners under a transform matrix.
inline Bounds TransformBounds(const Matrix4x4& m, const Bounds& local) {
    const Vector3 lo = local.min(), hi = local.max();
    Bounds out(Vector3(m * Vector4(lo, 1)), {0, 0, 0});
    // The bits of i pick each corner: 5 is 101 in binary, so hi.x, lo.y, hi.z. Corner 0 has
    // already seeded out, which keeps the origin from being pulled in.
    for (int i = 1; i < 8; ++i)
        out.Encapsulate(Vector3(m * Vector4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1)));
    return out;
}

}  // namespace eng
