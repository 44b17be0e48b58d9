/*
 * Draws one sprite per object in one of three ways: as a textured quad, as the quads of its
 * picture, or as a tinted box with a name label when the image is missing. The setters funnel into
 * the one-argument set_sprite, which also drops the cached label. Sizes flow from drawnSize to
 * localBounds, and the draw paths as well as the world bounds start from that local box, so a
 * change to either moves what is drawn and what is reported together. Corners turns local
 * rectangles into world vertices for each path, and the label goes through TextRenderer.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture2D.h"

namespace eng {
namespace {

// A soft colour that stays the same for a name, so placeholders are told apart at a glance.
Color SoftColorOf(const std::string& name) {
    // FNV-1a hash of the bytes, then HSV to RGB with fixed saturation and value. If h % 360 is 90,
    // hue is 1.5 and sector 1, c is 0.3325, x is 0.16625 and m is 0.6175, which gives about (0.78,
    // 0.95, 0.62). The remainder keeps hue below 6, so sector stays inside the table.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    const float hue = static_cast<float>(h % 360) / 60.0f;
    const float s = 0.35f, v = 0.95f;
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    const int sector = static_cast<int>(hue);
    const float rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    return {rgb[sector][0] + m, rgb[sector][1] + m, rgb[sector][2] + m, 1};
}

// The quad lies in the object's plane (z = 0), so each corner is the origin plus its x and y
// along the matrix's first two columns.
void Corners(const Matrix4x4& m, const Vector2& lo, const Vector2& hi, const Color& color, DrawVertex (&out)[4]) {
    const Vector3 ax(m[0]), ay(m[1]), origin(m[3]);
    // Corner order is bottom-left, top-left, top-right, bottom-right. Callers that use a texture
    // fill in the uvs afterwards in the same order.
    const Vector2 p[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    for (int i = 0; i < 4; ++i) out[i] = {ax * p[i].x + ay * p[i].y + origin, color, {0, 0}};
}

// "Rooms/Keting/sofa" becomes "sofa"; a name without a slash is kept whole.
std::string LabelOf(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

constexpr float kLabelPixelsPerUnit = 100;

}  // namespace

SpriteRenderer::SpriteRenderer() = default;
SpriteRenderer::~SpriteRenderer() = default;

void SpriteRenderer::Reflect(FieldTable<SpriteRenderer>& t) {
    t.Inherit<Renderer>()
        .Property<SpriteField>(
            "sprite", [](const SpriteRenderer& r) { return SpriteField{r.spriteName(), r.sprite()}; },
            [](SpriteRenderer& r, const SpriteField& v) {
                // The order matters: set_sprite overwrites spriteName_ with the sprite's own name,
                // so the stored name has to be put back after it.
                r.set_sprite(v.sprite);
                r.spriteName_ = v.name;
            })
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size)
        .Field("maskInteraction", &SpriteRenderer::maskInteraction);
}

// The label is dropped even if the new sprite draws at the same size, because BuildLabel compares
// only sizes and would otherwise keep the old name.
void SpriteRenderer::set_sprite(std::shared_ptr<Sprite> s) {
    sprite_ = std::move(s);
    spriteName_ = sprite_ ? sprite_->name() : std::string();
    label_.clear();
    labelSize_ = {0, 0};
}

void SpriteRenderer::set_spriteName(const std::string& name) {
    set_sprite(name.empty() ? nullptr : LoadSprite(name), name);
}

// Keeps the requested name even when the sprite's own name differs from it.
void SpriteRenderer::set_sprite(std::shared_ptr<Sprite> s, const std::string& name) {
    set_sprite(std::move(s));
    spriteName_ = name;
}

Vector2 SpriteRenderer::drawnSize() const {
    if (!sprite_) return {0, 0};
    // A Simple sprite with a real image ignores `size`. One non-zero side is enough for `size` to
    // count, so {2, 0} is returned as it is, while a placeholder with {0, 0} falls back to one
    // unit square.
    const bool useSize = sprite_->isPlaceholder() || drawMode != SpriteDrawMode::Simple;
    if (useSize && (size.x != 0 || size.y != 0)) return size;
    if (sprite_->isPlaceholder()) return {1, 1};
    const Bounds b = sprite_->bounds();
    return {b.size.x, b.size.y};
}

Bounds SpriteRenderer::localBounds() const {
    if (!sprite_) return {};
    const Vector2 s = drawnSize();
    // The pivot sits at the local origin, so the box centre is offset from it: a 2 x 4 sprite with
    // pivot (0.5, 0) has its centre at (0, 2).
    Vector2 centre = (Vector2(0.5f, 0.5f) - sprite_->normalizedPivot()) * s;
    // A flip mirrors the picture about the pivot.
    if (flipX) centre.x = -centre.x;
    if (flipY) centre.y = -centre.y;
    return {{centre.x, centre.y, 0}, {s.x, s.y, 0}};
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite_) return {transform()->position(), {0, 0, 0}};
    return TransformBounds(transform()->localToWorldMatrix(), localBounds());
}

bool SpriteRenderer::drawWorldBounds(Bounds& out) const {
    if (!sprite_) return false;
    // From the centre and the half sides of the flat box: asked of every sprite every frame, so
    // cheaper than transforming its corners.
    const Matrix4x4& m = transform()->localToWorldMatrix();
    const Bounds local = localBounds();
    // Taking absolute values of the matrix columns gives the half sides of the enclosing
    // axis-aligned box. A 2 x 2 sprite turned by 45 degrees gets 0.707 + 0.707, about 1.41, on x
    // and y. The third column is left out because the box has no depth.
    const Vector3 half = local.extents();
    const Vector3 extents = glm::abs(Vector3(m[0])) * half.x + glm::abs(Vector3(m[1])) * half.y;
    out = {Vector3(m * Vector4(local.center, 1)), extents * 2.0f};
    return true;
}

// Needs a sprite: it is dereferenced at once, and drawVisible is what reports that there is one.
// The picture is tested first because a placeholder may have one, and then the box is not wanted.
void SpriteRenderer::Draw(DrawContext& ctx) {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    if (const Picture* picture = sprite_->picture())
        DrawPicture(ctx, m, *picture);
    else if (sprite_->isPlaceholder())
        DrawPlaceholder(ctx, m);
    else
        DrawTextured(ctx, m);
}

void SpriteRenderer::DrawTextured(DrawContext& ctx, const Matrix4x4& m) {
    const Bounds b = localBounds();
    DrawVertex v[4];
    Corners(m, {b.min().x, b.min().y}, {b.max().x, b.max().y}, color, v);
    Vector2 uv0 = sprite_->uvMin(), uv1 = sprite_->uvMax();
    // localBounds has already mirrored the box about the pivot; swapping the uvs mirrors the image
    // inside that box. Both halves are needed for a flip.
    if (flipX) std::swap(uv0.x, uv1.x);
    if (flipY) std::swap(uv0.y, uv1.y);
    v[0].uv = {uv0.x, uv0.y};
    v[1].uv = {uv0.x, uv1.y};
    v[2].uv = {uv1.x, uv1.y};
    v[3].uv = {uv1.x, uv0.y};
    ctx.DrawQuad(sprite_->texture(), v);
}

void SpriteRenderer::DrawPicture(DrawContext& ctx, const Matrix4x4& m, const Picture& picture) {
    const Bounds b = localBounds();
    const Vector2 lo{b.min().x, b.min().y};
    // Fixed arrays avoid a heap allocation per draw, so the count from Layout must stay within
    // kMaxQuads.
    PictureQuad quads[Picture::kMaxQuads];
    const int n = picture.Layout({b.size.x, b.size.y}, flipX, flipY, quads);
    DrawVertex corners[Picture::kMaxQuads][4];
    for (int k = 0; k < n; ++k) {
        const PictureQuad& q = quads[k];
        DrawVertex (&v)[4] = corners[k];
        // Layout's rectangles are measured from the lower-left corner of the box, hence the added
        // lo. It is also given the flips, so the uvs are not swapped here.
        Corners(m, lo + q.lo, lo + q.hi, q.color * color, v);
        v[0].uv = q.uvMin;
        v[1].uv = {q.uvMin.x, q.uvMax.y};
        v[2].uv = q.uvMax;
        v[3].uv = {q.uvMax.x, q.uvMin.y};
    }
    ctx.DrawQuads(picture.texture(), corners[0], n);
}

void SpriteRenderer::DrawPlaceholder(DrawContext& ctx, const Matrix4x4& m) {
    const Bounds b = localBounds();
    const Vector2 lo{b.min().x, b.min().y}, hi{b.max().x, b.max().y};
    // The box, then an outline of four thin bars inside its edge.
    DrawVertex quads[5][4];
    Corners(m, lo, hi, SoftColorOf(sprite_->name()) * color, quads[0]);
    // Bars are 3% of the shorter side but at least 0.02 units: a 2 x 1 box gets 0.03, a 0.5 x 0.5
    // box gets 0.02.
    const float w = std::max(0.02f, 0.03f * std::min(hi.x - lo.x, hi.y - lo.y));
    const Color edge = Color(0.25f, 0.25f, 0.3f, 1) * color;
    const Vector2 bars[4][2] = {{lo, {hi.x, lo.y + w}}, {{lo.x, hi.y - w}, hi}, {lo, {lo.x + w, hi.y}},
                                {{hi.x - w, lo.y}, hi}};
    for (int k = 0; k < 4; ++k) Corners(m, bars[k][0], bars[k][1], edge, quads[k + 1]);
    ctx.DrawQuads(nullptr, quads[0], 5);
    // Must run before label_ is used below, and the label is submitted after the box it lies on.
    BuildLabel();
    // Label laid out in pixels of 1/100 unit, centred on the box.
    const Matrix4x4 toWorld =
        glm::scale(glm::translate(m, Vector3(lo.x, lo.y, 0)), Vector3(1 / kLabelPixelsPerUnit, 1 / kLabelPixelsPerUnit, 1));
    // The renderer's colour is applied as a tint here and not stored in the label, so a colour
    // change needs no new layout.
    TextRenderer::DrawQuads(ctx, label_, toWorld, color);
}

void SpriteRenderer::BuildLabel() {
    const Vector2 s = drawnSize();
    // An empty label_ means "not built yet", whatever labelSize_ says.
    if (s == labelSize_ && !label_.empty()) return;
    labelSize_ = s;
    label_.clear();
    TextSettings settings;
    settings.rect = {0, 0, s.x * kLabelPixelsPerUnit, s.y * kLabelPixelsPerUnit};
    // A quarter of the box height in label pixels, kept within 8 to 28: a box 1 unit high gives
    // 25, one 2 units high would give 50 and gets 28.
    settings.fontSize = std::clamp(static_cast<int>(settings.rect.height * 0.25f), 8, 28);
    settings.alignment = TextAnchor::MiddleCenter;
    settings.color = Color(0.15f, 0.15f, 0.2f, 1);
    // Names are shown literally, even if they contain something that looks like a tag.
    settings.richText = false;
    TextRenderer::Instance().Layout(LabelOf(sprite_->name()), settings, label_);
}

}  // namespace eng
