/*
 * Gives the shared Collider2D code a round outline: BuildShapes passes the offset and radius to
 * the builder.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/FieldTable.h"
#include "engine/physics/internal/ShapeBuilder.h"

namespace eng {

void CircleCollider2D::Reflect(FieldTable<CircleCollider2D>& t) {
    t.Inherit<Collider2D>();
    t.Property<float>("radius", [](const CircleCollider2D& c) { return c.radius(); },
                      [](CircleCollider2D& c, const float& v) { c.set_radius(v); });
}

void CircleCollider2D::set_radius(float r) {
    // Stored before the shape is marked dirty, so a rebuild started by that call sees the new
    // radius.
    radius_ = r;
    MarkShapeDirty();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& builder) const { builder.Circle(offset(), radius_); }

}  // namespace eng
