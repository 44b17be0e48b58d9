#pragma once
#include <memory>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/render/Renderer.h"

namespace eng {

class Texture;

// Draws triangles its owner supplies (a skeletal mesh, a deformed sprite), in the object's local
// space, with one texture. The owner rewrites vertices/indices whenever the shape changes.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Texture> texture;
    // Positions in local units, uvs 0..1 (v up), colours multiplied by `color`.
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    Color color = Color::White();
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    // Replaces the mesh by one quad over local rectangle r with the whole texture.
    void SetQuad(const Rect& r);
    Bounds bounds() const override;
    static void Reflect(FieldTable<MeshRenderer>& t);

    SpriteMaskInteraction drawMaskInteraction() const override { return maskInteraction; }
    bool drawVisible() const override { return !indices.empty(); }
    void Draw(DrawContext& ctx) override;

private:
    std::vector<DrawVertex> world_;
};

}  // namespace eng
