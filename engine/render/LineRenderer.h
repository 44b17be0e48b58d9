#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

// A polyline of quads through its positions (world space, or the object's local space), width
// and colour blended from start to end along the line.
class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool loop = false;
    int numCapVertices = 0;
    int numCornerVertices = 0;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void set_positionCount(int n);
    Vector3 GetPosition(int i) const;
    void SetPosition(int i, const Vector3& p);
    void SetPositions(const std::vector<Vector3>& points) { positions_ = points; }
    const std::vector<Vector3>& positions() const { return positions_; }
    float widthMultiplier = 1;

    Bounds bounds() const override;
    static void Reflect(FieldTable<LineRenderer>& t);

    bool drawVisible() const override { return positions_.size() >= 2; }
    void Draw(DrawContext& ctx) override;

private:
    Vector3 WorldPoint(size_t i) const;
    std::vector<Vector3> positions_;
    std::vector<DrawVertex> verts_;
    std::vector<int> indices_;
};

}  // namespace eng
