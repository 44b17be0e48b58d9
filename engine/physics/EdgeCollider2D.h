#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

// An open line of segments through its points, solid from both sides.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void set_points(std::vector<Vector2> points);
    int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

    static void Reflect(FieldTable<EdgeCollider2D>& t);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace eng
