#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Bounds.h"
#include "engine/render/Texture.h"

namespace eng {

class Picture;

// A rectangle of a texture drawn as a quad: rect in texture pixels (bottom-left origin), pivot
// normalised over the rect, pixelsPerUnit pixels to one world unit. A placeholder has no texture:
// the renderer draws its picture (when the picture table has one) or a labelled box, at the size
// the scene data gives.
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // Over a whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    // Stands in for a missing image of this resource name.
    static std::shared_ptr<Sprite> Placeholder(std::string name);

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    Texture* texture() const { return texture_.get(); }
    const std::shared_ptr<Texture>& sharedTexture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    // Pivot in pixels from the rect's bottom-left corner (what the scene data stores).
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    const Vector2& normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Local bounds in world units around the pivot (z size 0).
    Bounds bounds() const;
    bool isPlaceholder() const { return texture_ == nullptr; }
    // What a placeholder draws instead of its labelled box; nullptr: the box.
    const Picture* picture() const { return picture_.get(); }
    void set_picture(std::shared_ptr<const Picture> p) { picture_ = std::move(p); }
    // Texture coordinates of the rect's corners (0..1, v up).
    Vector2 uvMin() const;
    Vector2 uvMax() const;

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<const Picture> picture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
};

}  // namespace eng
