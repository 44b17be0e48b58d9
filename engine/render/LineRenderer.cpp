/*
 * Turns a list of points into a flat ribbon of triangles in the xy plane and hands it to
 * DrawContext without a texture. Local points go through the transform each time bounds or Draw
 * reads them. Draw rebuilds its buffers on every call and needs the two or more points that
 * drawVisible asks for.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace eng {

void LineRenderer::Reflect(FieldTable<LineRenderer>& t) {
    t.Inherit<Renderer>()
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("loop", &LineRenderer::loop)
        .Field("numCapVertices", &LineRenderer::numCapVertices)
        .Field("numCornerVertices", &LineRenderer::numCornerVertices)
        .Property<std::vector<Vector3>>(
            "positions", [](const LineRenderer& l) { return l.positions(); },
            [](LineRenderer& l, const std::vector<Vector3>& p) { l.SetPositions(p); });
}

void LineRenderer::set_positionCount(int n) { positions_.resize(static_cast<size_t>(std::max(n, 0))); }

Vector3 LineRenderer::GetPosition(int i) const {
    return i >= 0 && i < positionCount() ? positions_[static_cast<size_t>(i)] : Vector3(0, 0, 0);
}

// An index outside the count is ignored, so set_positionCount has to make room first.
void LineRenderer::SetPosition(int i, const Vector3& p) {
    if (i >= 0 && i < positionCount()) positions_[static_cast<size_t>(i)] = p;
}

Vector3 LineRenderer::WorldPoint(size_t i) const {
    return useWorldSpace ? positions_[i] : transform()->TransformPoint(positions_[i]);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return {transform()->position(), {0, 0, 0}};
    Bounds b(WorldPoint(0), {0, 0, 0});
    for (size_t i = 1; i < positions_.size(); ++i) b.Encapsulate(WorldPoint(i));
    const float w = std::max(startWidth, endWidth) * widthMultiplier;
    // Vertices lie half a width from their point, so adding the full width to the size leaves half
    // on each side.
    b.size += Vector3(w, w, 0);
    return b;
}

void LineRenderer::Draw(DrawContext& ctx) {
    const size_t n = positions_.size();
    // A loop visits its first point again at the end, with the same neighbours, so both visits get
    // the same normal.
    const size_t points = loop ? n + 1 : n;
    verts_.clear();
    indices_.clear();
    // Each point gets two vertices across the line; a joint takes the mean of its two segments'
    // normals so consecutive quads meet without gaps.
    for (size_t i = 0; i < points; ++i) {
        const Vector3 p = WorldPoint(i % n);
        const Vector3 prev = i > 0 ? WorldPoint((i - 1) % n) : (loop ? WorldPoint(n - 1) : p);
        const Vector3 next = i + 1 < points ? WorldPoint((i + 1) % n) : (loop ? WorldPoint(1 % n) : p);
        Vector2 dir = Vector2(next - prev);
        // Neighbours that coincide in x and y give no direction, and normalizing a zero vector
        // would yield NaN.
        if (glm::length(dir) < 1e-6f) dir = {1, 0};
        dir = glm::normalize(dir);
        const Vector3 normal{-dir.y, dir.x, 0};
        // Blending goes by index, not distance: three points get t 0, 0.5 and 1 however far apart.
        // Widths 0.2 and 0.4 with multiplier 1 give the middle one a half of 0.15.
        const float t = points > 1 ? static_cast<float>(i) / static_cast<float>(points - 1) : 0;
        const float half = 0.5f * widthMultiplier * (startWidth + (endWidth - startWidth) * t);
        const Color c = Lerp(startColor, endColor, t);
        verts_.push_back({p - normal * half, c, {t, 0}});
        verts_.push_back({p + normal * half, c, {t, 1}});
        if (i > 0) {
            // For i = 2, b is 2: vertices 2 and 3 belong to the previous point, 4 and 5 to this
            // one.
            const int b = static_cast<int>(2 * (i - 1));
            indices_.insert(indices_.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
        }
    }
    ctx.DrawTriangles(nullptr, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                      static_cast<int>(indices_.size()));
}

}  // namespace eng
