#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

// One or more closed outlines (convex or not), each a list of points in object space.
class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    const std::vector<Vector2>& GetPath(int index) const { return paths_.at(index); }
    void SetPath(int index, std::vector<Vector2> points);
    void set_pathCount(int count);
    // The first path.
    const std::vector<Vector2>& points() const;
    void set_points(std::vector<Vector2> points);

    static void Reflect(FieldTable<PolygonCollider2D>& t);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    std::vector<std::vector<Vector2>> paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
};

}  // namespace eng
