#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// One vertex of a UI graphic's mesh, in the graphic's local rect units.
struct UIVertex {
    Vector3 position{0, 0, 0};
    Color color;
    Vector2 uv0{0, 0};
};

// A graphic's mesh as a triangle list: every three vertices make a triangle, so a quad is six.
// Mesh modifiers read and move these vertices after the graphic built them.
class VertexHelper {
public:
    void Clear() { vertices_.clear(); }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c) {
        vertices_.push_back(a);
        vertices_.push_back(b);
        vertices_.push_back(c);
    }
    // Corners bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UIVertex (&corners)[4]) {
        AddTriangle(corners[0], corners[1], corners[2]);
        AddTriangle(corners[2], corners[3], corners[0]);
    }
    void PopulateUIVertex(UIVertex& out, int index) const { out = vertices_[static_cast<size_t>(index)]; }
    void SetUIVertex(const UIVertex& v, int index) { vertices_[static_cast<size_t>(index)] = v; }
    std::vector<UIVertex>& vertices() { return vertices_; }
    const std::vector<UIVertex>& vertices() const { return vertices_; }

private:
    std::vector<UIVertex> vertices_;
};

}  // namespace eng
