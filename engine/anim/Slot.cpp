/*
 * Shows one entry of a slot's display list on its sprite renderer and passes colour on to it. Both
 * setters return early when the value is unchanged, and record a new value even when the renderer
 * is gone.
 */
#include "engine/anim/Slot.h"

#include "engine/anim/ArmatureData.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

const std::string& Slot::name() const { return data_->name; }

int Slot::displayCount() const { return static_cast<int>(data_->displays.size()); }

GameObject* Slot::displayObject() const {
    SpriteRenderer* r = renderer_.get();
    return r ? r->gameObject() : nullptr;
}

void Slot::set_displayIndex(int index) {
    // displayIndex_ starts at -2, so a first call with -1 still gets past this check and switches
    // the renderer off.
    if (index == displayIndex_) return;
    displayIndex_ = index;
    SpriteRenderer* r = renderer_.get();
    if (!r) return;
    const bool shown = index >= 0 && index < displayCount();
    if (shown) {
        const DisplayData& d = data_->displays[static_cast<size_t>(index)];
        r->set_sprite(SpriteOf(static_cast<size_t>(index)), d.sprite);
        r->size = d.size;
    }
    r->set_enabled(shown);
}

const std::shared_ptr<Sprite>& Slot::SpriteOf(size_t index) {
    // Sized once to the display list, so returned references stay valid while further sprites
    // load.
    if (sprites_.empty()) sprites_.resize(data_->displays.size());
    std::shared_ptr<Sprite>& sprite = sprites_[index];
    const std::string& name = data_->displays[index].sprite;
    if (!sprite && !name.empty()) sprite = LoadSprite(name);
    return sprite;
}

void Slot::ApplyColor(const Color& c) {
    if (c == color_) return;
    color_ = c;
    if (SpriteRenderer* r = renderer_.get()) r->color = c;
}

}  // namespace eng
