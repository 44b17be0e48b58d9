/*
 * Turns a list of points into the edge outline of a collider; a new list marks the shape dirty so
 * the outline is built again.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/FieldTable.h"
#include "engine/physics/internal/ShapeBuilder.h"

namespace eng {

void EdgeCollider2D::Reflect(FieldTable<EdgeCollider2D>& t) {
    t.Inherit<Collider2D>();
    t.Property<std::vector<Vector2>>("points", [](const EdgeCollider2D& c) { return c.points(); },
                                     [](EdgeCollider2D& c, const std::vector<Vector2>& v) { c.set_points(v); });
}

void EdgeCollider2D::set_points(std::vector<Vector2> points) {
    points_ = std::move(points);
    MarkShapeDirty();
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& builder) const {
    // The offset goes onto a copy, so points() stays free of it.
    std::vector<Vector2> moved(points_);
    for (Vector2& p : moved) p += offset();
    builder.Edges(moved);
}

}  // namespace eng
