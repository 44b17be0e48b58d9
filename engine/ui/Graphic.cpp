/*
 * Builds the mesh of a UI element on demand and draws it. The mesh is kept until it is marked
 * dirty or the rect differs from the one it was built for. Draw refreshes it through mesh() and
 * hands the whole range to DrawRange, which reads mesh_ as it stands, so mesh() has to run first.
 */
#include "engine/ui/Graphic.h"

#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {

// Shared by every graphic: drawing happens on one thread, one graphic at a time.
std::vector<DrawVertex> drawVertices;
// Holds 0, 1, 2 and so on and never shrinks; a smaller draw uses just the front of it.
std::vector<int> drawIndices;

}  // namespace

void Graphic::set_color(const Color& c) {
    if (color_ == c) return;
    color_ = c;
    SetVerticesDirty();
}

RectTransform* Graphic::rectTransform() const { return gameObject()->rectTransform(); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(const Vector2&, const Camera*) const { return true; }

void Graphic::OnDisable() {
    // The canvas has to forget this graphic before listedIn_ is cleared, as that pointer is the
    // only link used to reach it.
    if (listedIn_) listedIn_->ForgetGraphic(this);
    listedIn_ = nullptr;
    depth_ = -1;
}

void Graphic::OnDetached() { OnDisable(); }

const VertexHelper& Graphic::mesh() {
    RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    if (!meshDirty_ && r == builtRect_) return mesh_;
    // Lowered before the build, so that a change marked while the mesh is being filled is not
    // wiped out afterwards.
    meshDirty_ = false;
    builtRect_ = r;
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    // Effects run in component order, each on the mesh the one before it left.
    for (const auto& c : gameObject()->components())
        if (auto* effect = dynamic_cast<BaseMeshEffect*>(c.get()); effect && effect->isActiveAndEnabled())
            effect->ModifyMesh(mesh_);
    return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect& r = rt->rect();
    const Color c = color_;
    const UIVertex quad[4] = {{{r.x, r.y, 0}, c, {0, 0}},
                              {{r.x, r.y + r.height, 0}, c, {0, 1}},
                              {{r.x + r.width, r.y + r.height, 0}, c, {1, 1}},
                              {{r.x + r.width, r.y, 0}, c, {1, 0}}};
    vh.AddQuad(quad);
}

void Graphic::Draw(DrawContext& ctx, const Matrix4x4& toDrawSpace) {
    const VertexHelper& vh = mesh();
    DrawRange(ctx, toDrawSpace, mainTexture(), 0, vh.currentVertCount());
}

void Graphic::DrawRange(DrawContext& ctx, const Matrix4x4& toDrawSpace, const Texture* texture, int first, int count) {
    if (count < 3) return;
    const std::vector<UIVertex>& src = mesh_.vertices();
    drawVertices.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const UIVertex& v = src[static_cast<size_t>(first + i)];
        // The tint is applied at draw time, so the cached mesh keeps its untinted colors.
        drawVertices[static_cast<size_t>(i)] = {Vector3(toDrawSpace * Vector4(v.position, 1)), v.color * tint_, v.uv0};
    }
    while (drawIndices.size() < static_cast<size_t>(count)) drawIndices.push_back(static_cast<int>(drawIndices.size()));
    // Only whole triangles are drawn: 8 vertices give 6.
    ctx.DrawTriangles(texture, drawVertices.data(), count - count % 3, drawIndices.data(), count - count % 3);
}

void Graphic::Reflect(FieldTable<Graphic>& t) {
    t.Property<Color>("color", [](const Graphic& g) { return g.color(); },
                      [](Graphic& g, const Color& c) { g.set_color(c); })
        .Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace eng
