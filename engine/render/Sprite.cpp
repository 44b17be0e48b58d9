/*
 * Builds sprites from a texture rectangle and derives their world-unit box and texture coordinates
 * from it. Both Create overloads end in the same code, and a sprite without a texture counts as a
 * placeholder.
 */
#include "engine/render/Sprite.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    if (texture) s->name_ = texture->name();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    // The size is taken first because the call below moves the texture away.
    const Rect whole{0, 0, texture ? static_cast<float>(texture->width()) : 0,
                     texture ? static_cast<float>(texture->height()) : 0};
    return Create(std::move(texture), whole);
}

std::shared_ptr<Sprite> Sprite::Placeholder(std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name_ = std::move(name);
    // One unit square until the renderer's size says otherwise.
    s->rect_ = {0, 0, 100, 100};
    return s;
}

Bounds Sprite::bounds() const {
    const Vector2 size{rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_};
    // A 200x100 rect at 100 pixels per unit is 2x1 units; with pivot (0, 0) its centre lies at (1,
    // 0.5).
    const Vector2 centre = (Vector2(0.5f, 0.5f) - pivot_) * size;
    return {{centre.x, centre.y, 0}, {size.x, size.y, 0}};
}

Vector2 Sprite::uvMin() const {
    if (!texture_) return {0, 0};
    return {rect_.x / static_cast<float>(texture_->width()), rect_.y / static_cast<float>(texture_->height())};
}

Vector2 Sprite::uvMax() const {
    if (!texture_) return {1, 1};
    // A rect with x 64 and width 32 in a 256 pixel wide texture spans u 0.25 to 0.375.
    return {(rect_.x + rect_.width) / static_cast<float>(texture_->width()),
            (rect_.y + rect_.height) / static_cast<float>(texture_->height())};
}

}  // namespace eng
