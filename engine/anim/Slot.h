#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Bone;
class GameObject;
class Sprite;
class SpriteRenderer;
struct SlotData;

// A drawn part of an armature: a child object with a sprite renderer that follows its bone and
// shows one entry of its display list.
class Slot {
public:
    const std::string& name() const;
    Bone* bone() const { return bone_; }
    // -1 hides the slot. Animations with a display timeline for the slot set it as they play.
    int displayIndex() const { return displayIndex_; }
    void set_displayIndex(int index);
    int displayCount() const;
    const Color& color() const { return color_; }
    GameObject* displayObject() const;
    SpriteRenderer* renderer() const { return renderer_.get(); }

private:
    friend class Armature;
    void ApplyColor(const Color& c);
    // The sprite of a display entry, loaded on its first showing and kept: animations switch
    // displays many times a second.
    const std::shared_ptr<Sprite>& SpriteOf(size_t index);

    const SlotData* data_ = nullptr;
    Bone* bone_ = nullptr;
    Ref<SpriteRenderer> renderer_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
    int displayIndex_ = -2;  // nothing shown yet
    Color color_ = Color::White();
    // What the display object was last given, so an unmoved slot costs no transform update.
    Vector2 shownPosition_{0, 0};
    float shownRotation_ = 0;
    Vector2 shownScale_{1, 1};
};

}  // namespace eng
