#include "engine/render/Picture.h"

#include <algorithm>
#include <utility>

namespace eng {
namespace {

// Corner radius of a rounded box, as a part of its shorter side.
constexpr float kCornerRadius = 0.22f;

}  // namespace

Picture::Picture(const PictureEntry& entry, const InkAtlas::Cell& emoji, std::shared_ptr<Texture2D> page)
    : entry_(entry), disc_(InkAtlas::DiscOf(page.get())), emoji_(emoji), page_(std::move(page)) {}

int Picture::LayoutShape(const Vector2& size, PictureQuad* out) const {
    const Color c = entry_.color;
    switch (entry_.shape) {
        case PictureShape::None:
            return 0;
        case PictureShape::Rect: {
            const Vector2 white = InkAtlas::WhiteUv();
            out[0] = {{0, 0}, size, white, white, c};
            return 1;
        }
        case PictureShape::Circle:
            out[0] = {{0, 0}, size, disc_.uvMin(), disc_.uvMax(), c};
            return 1;
        case PictureShape::RoundedBox:
            break;
    }
    // Nine slices: the corners are the disc's quarters; edges and middle stretch the disc's
    // centre lines, so the corners stay round however long the box is.
    const float r = kCornerRadius * std::min(size.x, size.y);
    const Vector2 uv0 = disc_.uvMin(), uv1 = disc_.uvMax(), uvc = (uv0 + uv1) * 0.5f;
    const float xs[4] = {0, r, size.x - r, size.x}, ys[4] = {0, r, size.y - r, size.y};
    const float us[4] = {uv0.x, uvc.x, uvc.x, uv1.x}, vs[4] = {uv0.y, uvc.y, uvc.y, uv1.y};
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            out[n++] = {{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, c};
    return n;
}

int Picture::Layout(const Vector2& size, bool flipX, bool flipY, PictureQuad (&out)[kMaxQuads]) const {
    int n = LayoutShape(size, out);
    if (emoji_.w > 0 && size.x > 0 && size.y > 0) {
        // Fitted inside the rect with its own proportions, centred.
        const float aspect = static_cast<float>(emoji_.w) / static_cast<float>(emoji_.h);
        const float h = std::min(size.y, size.x / aspect) * entry_.scale, w = h * aspect;
        const Vector2 lo = (size - Vector2(w, h)) * 0.5f;
        Vector2 uv0 = emoji_.uvMin(), uv1 = emoji_.uvMax();
        if (entry_.flipX) std::swap(uv0.x, uv1.x);
        out[n++] = {lo, lo + Vector2(w, h), uv0, uv1, entry_.tint};
    }
    for (int k = 0; k < n; ++k) {
        PictureQuad& q = out[k];
        if (flipX) {
            q = {{size.x - q.hi.x, q.lo.y}, {size.x - q.lo.x, q.hi.y}, {q.uvMax.x, q.uvMin.y}, {q.uvMin.x, q.uvMax.y}, q.color};
        }
        if (flipY) {
            q = {{q.lo.x, size.y - q.hi.y}, {q.hi.x, size.y - q.lo.y}, {q.uvMin.x, q.uvMax.y}, {q.uvMax.x, q.uvMin.y}, q.color};
        }
    }
    return n;
}

}  // namespace eng
