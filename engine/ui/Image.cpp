#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {

UIVertex Vert(const Rect& r, const Vector2& uvMin, const Vector2& uvMax, const Vector2& t, const Color& c) {
    return {{r.x + r.width * t.x, r.y + r.height * t.y, 0}, c, uvMin + (uvMax - uvMin) * t};
}

// The point on the square [-1, 1]² seen from its centre at an angle, as 0..1 over the rect.
Vector2 SquarePoint(float degrees) {
    const float a = degrees * kDeg2Rad;
    const Vector2 d{std::cos(a), std::sin(a)};
    const Vector2 p = d / std::max(std::fabs(d.x), std::fabs(d.y));
    return (p + Vector2(1)) * 0.5f;
}

}  // namespace

void Image::set_sprite(std::shared_ptr<Sprite> s) {
    sprite_ = std::move(s);
    spriteName_ = sprite_ ? sprite_->name() : std::string();
    SetVerticesDirty();
}

void Image::set_spriteName(const std::string& name) {
    sprite_ = name.empty() ? nullptr : LoadSprite(name);
    spriteName_ = name;
    SetVerticesDirty();
}

void Image::set_type(ImageType t) {
    type_ = t;
    SetVerticesDirty();
}

void Image::set_fillMethod(FillMethod m) {
    fillMethod_ = m;
    SetVerticesDirty();
}

void Image::set_fillOrigin(int o) {
    fillOrigin_ = o;
    SetVerticesDirty();
}

void Image::set_fillAmount(float amount) {
    const float clamped = std::clamp(amount, 0.0f, 1.0f);
    if (clamped == fillAmount_) return;
    fillAmount_ = clamped;
    SetVerticesDirty();
}

void Image::set_fillClockwise(bool cw) {
    fillClockwise_ = cw;
    SetVerticesDirty();
}

const Picture* Image::DrawnPicture() const {
    // A fill shows part of a texture; a picture has no one texture to cut, so it is not filled.
    return sprite_ && type_ != ImageType::Filled ? sprite_->picture() : nullptr;
}

const Texture* Image::mainTexture() const {
    if (const Picture* picture = DrawnPicture()) return picture->texture();
    return sprite_ ? sprite_->texture() : nullptr;
}

Vector2 Image::NativeSize() const {
    if (!sprite_ || sprite_->rect().width <= 0) return {-1, -1};
    const Canvas* c = canvas();
    const float canvasPpu = c ? c->referencePixelsPerUnit : 100.0f;
    return sprite_->rect().size() * (canvasPpu / sprite_->pixelsPerUnit());
}

void Image::SetNativeSize() {
    const Vector2 size = NativeSize();
    RectTransform* rt = rectTransform();
    if (!rt || size.x < 0) return;
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta(size);
}

float Image::preferredWidth() const { return NativeSize().x < 0 ? 0 : NativeSize().x; }
float Image::preferredHeight() const { return NativeSize().y < 0 ? 0 : NativeSize().y; }

Rect Image::DrawnRect() const {
    Rect r = rectTransform()->rect();
    const Vector2 native = NativeSize();
    if (!preserveAspect || native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float spriteAspect = native.x / native.y;
    const Vector2 pivot = rectTransform()->pivot();
    if (r.width / r.height > spriteAspect) {
        const float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    if (!rectTransform()) return;
    const Rect r = DrawnRect();
    if (const Picture* picture = DrawnPicture()) {
        AddPicture(vh, r, *picture);
        return;
    }
    const Vector2 uvMin = sprite_ && sprite_->texture() ? sprite_->uvMin() : Vector2(0);
    const Vector2 uvMax = sprite_ && sprite_->texture() ? sprite_->uvMax() : Vector2(1);
    if (type_ == ImageType::Filled && fillAmount_ < 1) {
        if (fillAmount_ <= 0) return;
        if (fillMethod_ == FillMethod::Radial360)
            FillRadial(vh, r, uvMin, uvMax);
        else
            FillStrip(vh, r, uvMin, uvMax);
        return;
    }
    const Color c = color();
    const UIVertex quad[4] = {Vert(r, uvMin, uvMax, {0, 0}, c), Vert(r, uvMin, uvMax, {0, 1}, c),
                              Vert(r, uvMin, uvMax, {1, 1}, c), Vert(r, uvMin, uvMax, {1, 0}, c)};
    vh.AddQuad(quad);
}

void Image::AddPicture(VertexHelper& vh, const Rect& r, const Picture& picture) const {
    PictureQuad quads[Picture::kMaxQuads];
    const int n = picture.Layout({r.width, r.height}, false, false, quads);
    const Color c = color();
    for (int k = 0; k < n; ++k) {
        const PictureQuad& q = quads[k];
        const Color qc = q.color * c;
        const UIVertex quad[4] = {{{r.x + q.lo.x, r.y + q.lo.y, 0}, qc, q.uvMin},
                                  {{r.x + q.lo.x, r.y + q.hi.y, 0}, qc, {q.uvMin.x, q.uvMax.y}},
                                  {{r.x + q.hi.x, r.y + q.hi.y, 0}, qc, q.uvMax},
                                  {{r.x + q.hi.x, r.y + q.lo.y, 0}, qc, {q.uvMax.x, q.uvMin.y}}};
        vh.AddQuad(quad);
    }
}

void Image::FillStrip(VertexHelper& vh, const Rect& r, const Vector2& uvMin, const Vector2& uvMax) const {
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    Vector2 lo(0), hi(1);
    if (fillOrigin_ == 1)
        lo[axis] = 1 - fillAmount_;
    else
        hi[axis] = fillAmount_;
    const Color c = color();
    const UIVertex quad[4] = {Vert(r, uvMin, uvMax, lo, c), Vert(r, uvMin, uvMax, {lo.x, hi.y}, c),
                              Vert(r, uvMin, uvMax, hi, c), Vert(r, uvMin, uvMax, {hi.x, lo.y}, c)};
    vh.AddQuad(quad);
}

void Image::FillRadial(VertexHelper& vh, const Rect& r, const Vector2& uvMin, const Vector2& uvMax) const {
    static constexpr float kOriginAngle[4] = {-90, 0, 90, 180};
    const float start = kOriginAngle[std::clamp(fillOrigin_, 0, 3)];
    const float dir = fillClockwise_ ? -1.0f : 1.0f;
    const float sweep = fillAmount_ * 360;
    // The outline of the shown pie: its two edges and the rect corners between them.
    float steps[6];
    int n = 0;
    steps[n++] = 0;
    float corners[4];
    for (int k = 0; k < 4; ++k) corners[k] = std::fmod((45.0f + 90.0f * k - start) * dir + 720.0f, 360.0f);
    std::sort(corners, corners + 4);
    for (float c : corners)
        if (c > 0 && c < sweep) steps[n++] = c;
    steps[n++] = sweep;
    const Color c = color();
    const UIVertex centre = Vert(r, uvMin, uvMax, {0.5f, 0.5f}, c);
    for (int i = 0; i + 1 < n; ++i)
        vh.AddTriangle(centre, Vert(r, uvMin, uvMax, SquarePoint(start + dir * steps[i]), c),
                       Vert(r, uvMin, uvMax, SquarePoint(start + dir * steps[i + 1]), c));
}

void Image::Reflect(FieldTable<Image>& t) {
    t.Inherit<Graphic>()
        .Property<std::string>("sprite", [](const Image& i) { return i.spriteName(); },
                               [](Image& i, const std::string& v) { i.set_spriteName(v); })
        .Property<ImageType>("type", [](const Image& i) { return i.type(); },
                             [](Image& i, const ImageType& v) { i.set_type(v); })
        .Property<FillMethod>("fillMethod", [](const Image& i) { return i.fillMethod(); },
                              [](Image& i, const FillMethod& v) { i.set_fillMethod(v); })
        .Property<int>("fillOrigin", [](const Image& i) { return i.fillOrigin(); },
                       [](Image& i, const int& v) { i.set_fillOrigin(v); })
        .Property<float>("fillAmount", [](const Image& i) { return i.fillAmount(); },
                         [](Image& i, const float& v) { i.set_fillAmount(v); })
        .Property<bool>("fillClockwise", [](const Image& i) { return i.fillClockwise(); },
                        [](Image& i, const bool& v) { i.set_fillClockwise(v); })
        .Field("preserveAspect", &Image::preserveAspect);
}

}  // namespace eng
