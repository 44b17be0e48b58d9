/*
 * Stores a polygon collider's outlines and hands them to the shape builder with the collider's
 * offset added. Setters replace the stored outlines and mark the shape dirty, because the builder
 * receives shifted copies and shapes already built would keep the old outline.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/FieldTable.h"
#include "engine/physics/internal/ShapeBuilder.h"

namespace eng {

namespace {
// points() returns a reference, so its empty case needs an object that outlives the call.
const std::vector<Vector2> kNoPoints;
}

void PolygonCollider2D::Reflect(FieldTable<PolygonCollider2D>& t) {
    t.Inherit<Collider2D>();
    using Paths = std::vector<std::vector<Vector2>>;
    t.Property<Paths>("paths", [](const PolygonCollider2D& c) { return c.paths_; },
                      [](PolygonCollider2D& c, const Paths& v) {
                          c.paths_ = v;
                          c.MarkShapeDirty();
                      });
    t.Property<std::vector<Vector2>>("points", [](const PolygonCollider2D& c) { return c.points(); },
                                     [](PolygonCollider2D& c, const std::vector<Vector2>& v) { c.set_points(v); });
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) return;
    // Growing fills the gap with empty paths: index 3 on a collider with one path gives four, with
    // 1 and 2 empty.
    if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = std::move(points);
    MarkShapeDirty();
}

void PolygonCollider2D::set_pathCount(int count) {
    paths_.resize(static_cast<size_t>(std::max(count, 0)));
    MarkShapeDirty();
}

const std::vector<Vector2>& PolygonCollider2D::points() const { return paths_.empty() ? kNoPoints : paths_[0]; }

void PolygonCollider2D::set_points(std::vector<Vector2> points) { SetPath(0, std::move(points)); }

void PolygonCollider2D::BuildShapes(ShapeBuilder& builder) const {
    std::vector<Vector2> moved;
    for (const auto& path : paths_) {
        moved.assign(path.begin(), path.end());
        for (Vector2& p : moved) p += offset();
        builder.Polygon(moved);
    }
}

}  // namespace eng
