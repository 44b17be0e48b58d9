/*
 * Gives the shared Collider2D code a box outline: a new size is stored and marks the shape dirty,
 * and BuildShapes passes offset and size to the builder.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/FieldTable.h"
#include "engine/physics/internal/ShapeBuilder.h"

namespace eng {

void BoxCollider2D::Reflect(FieldTable<BoxCollider2D>& t) {
    t.Inherit<Collider2D>();
    t.Property<Vector2>("size", [](const BoxCollider2D& c) { return c.size(); },
                        [](BoxCollider2D& c, const Vector2& v) { c.set_size(v); });
}

void BoxCollider2D::set_size(const Vector2& s) {
    size_ = s;
    MarkShapeDirty();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& builder) const { builder.Box(offset(), size_); }

}  // namespace eng
