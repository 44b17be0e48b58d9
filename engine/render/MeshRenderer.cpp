/*
 * Draws triangles supplied by the owner: Draw moves the local vertices through the object's matrix
 * into world_, multiplies in the tint and passes them on with the indices unchanged.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace eng {

void MeshRenderer::Reflect(FieldTable<MeshRenderer>& t) {
    t.Inherit<Renderer>().Field("color", &MeshRenderer::color).Field("maskInteraction", &MeshRenderer::maskInteraction);
}

void MeshRenderer::SetQuad(const Rect& r) {
    vertices = {{{r.x, r.y, 0}, Color::White(), {0, 0}},
                {{r.x, r.y + r.height, 0}, Color::White(), {0, 1}},
                {{r.x + r.width, r.y + r.height, 0}, Color::White(), {1, 1}},
                {{r.x + r.width, r.y, 0}, Color::White(), {1, 0}}};
    // Two triangles share the diagonal from corner 0, at uv (0, 0), to corner 2, at uv (1, 1).
    indices = {0, 1, 2, 0, 2, 3};
}

Bounds MeshRenderer::bounds() const {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    if (vertices.empty()) return {transform()->position(), {0, 0, 0}};
    // Starting from a real vertex keeps the world origin out of the box when the mesh lies far
    // from it.
    Bounds b(Vector3(m * Vector4(vertices[0].position, 1)), {0, 0, 0});
    for (const DrawVertex& v : vertices) b.Encapsulate(Vector3(m * Vector4(v.position, 1)));
    return b;
}

void MeshRenderer::Draw(DrawContext& ctx) {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    // world_ is a member so that its capacity is reused between draws.
    world_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        world_[i] = {Vector3(m * Vector4(vertices[i].position, 1)), vertices[i].color * color, vertices[i].uv};
    ctx.DrawTriangles(texture.get(), world_.data(), static_cast<int>(world_.size()), indices.data(),
                      static_cast<int>(indices.size()));
}

}  // namespace eng
