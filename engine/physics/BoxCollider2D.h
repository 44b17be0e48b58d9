/*
 * Declares a Collider2D whose outline is a single box, one unit along each side until a size is
 * set.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    const Vector2& size() const { return size_; }
    void set_size(const Vector2& s);

    static void Reflect(FieldTable<BoxCollider2D>& t);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace eng
