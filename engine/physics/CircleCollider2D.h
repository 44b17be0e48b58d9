/*
 * Declares a Collider2D shaped as one circle; the default radius of 0.5 makes it one unit wide.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void set_radius(float r);

    static void Reflect(FieldTable<CircleCollider2D>& t);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
