/*
 * Keeps a texture, its name and a uv rect in step, and turns them into one textured quad. The
 * texture can be set directly or loaded by name; both setters update both fields and mark the
 * vertices dirty.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/render/Texture2D.h"

namespace eng {

void RawImage::set_texture(std::shared_ptr<Texture> t) {
    texture_ = std::move(t);
    textureName_ = texture_ ? texture_->name() : std::string();
    SetVerticesDirty();
}

void RawImage::set_textureName(const std::string& name) {
    // The texture loader is registered on first need; this has to come before LoadShared, which
    // looks the texture up by type.
    if (!name.empty() && !Resources::FindLoader(typeid(Texture2D))) RegisterSpriteLoaders();
    texture_ = name.empty() ? nullptr : Resources::LoadShared<Texture2D>(name);
    if (!texture_ && !name.empty()) Debug::LogWarning("RawImage on " + gameObject()->name() + ": no texture \"" + name + "\"");
    // The requested name is kept even when loading failed, so reading the property back returns
    // what was set.
    textureName_ = name;
    SetVerticesDirty();
}

void RawImage::set_uvRect(const Rect& r) {
    uvRect_ = r;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture_) return;
    // Bringing the anchors together makes sizeDelta the rect's actual size rather than a
    // difference from the parent's. A 256x128 texture with a uv rect of 0.5 by 1 then gives
    // 128x128.
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect& r = rt->rect();
    const Color c = color();
    const Vector2 uv0 = uvRect_.min(), uv1 = uvRect_.max();
    // Corners run bottom-left, top-left, top-right, bottom-right, and each takes the matching
    // corner of the uv rect.
    const UIVertex quad[4] = {{{r.x, r.y, 0}, c, uv0},
                              {{r.x, r.y + r.height, 0}, c, {uv0.x, uv1.y}},
                              {{r.x + r.width, r.y + r.height, 0}, c, uv1},
                              {{r.x + r.width, r.y, 0}, c, {uv1.x, uv0.y}}};
    vh.AddQuad(quad);
}

void RawImage::Reflect(FieldTable<RawImage>& t) {
    // The texture passes through the table as its name, so writing it loads the texture. The uv
    // rect is packed into a Vector4 with width in z and height in w.
    t.Inherit<Graphic>()
        .Property<std::string>("texture", [](const RawImage& i) { return i.textureName(); },
                               [](RawImage& i, const std::string& v) { i.set_textureName(v); })
        .Property<Vector4>(
            "uvRect", [](const RawImage& i) { return Vector4(i.uvRect().x, i.uvRect().y, i.uvRect().width, i.uvRect().height); },
            [](RawImage& i, const Vector4& v) { i.set_uvRect({v.x, v.y, v.z, v.w}); });
}

}  // namespace eng
