/*
 * Gives a mask its sprite and world bounds and tells the render module when a mask is enabled or
 * disabled. The sprite comes either from an already resolved data field or by name through the
 * resource loaders.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteLoaders.h"

namespace eng {

void SpriteMask::Reflect(FieldTable<SpriteMask>& t) {
    t.Property<SpriteField>(
         "sprite", [](const SpriteMask& m) { return SpriteField{m.spriteName(), m.sprite()}; },
         [](SpriteMask& m, const SpriteField& v) {
             m.set_sprite(v.sprite);
             // Written last, so the name from the data is the one kept.
             m.spriteName_ = v.name;
         })
        .Field("size", &SpriteMask::size);
}

void SpriteMask::set_spriteName(const std::string& name) {
    spriteName_ = name;
    sprite_ = name.empty() ? nullptr : LoadSprite(name);
}

Bounds SpriteMask::bounds() const {
    Bounds local;
    // A placeholder has no real image size, so the size field gives the box, centred on the
    // object's origin.
    if (sprite_ && !sprite_->isPlaceholder()) {
        local = sprite_->bounds();
    } else {
        local = {{0, 0, 0}, {size.x, size.y, 0}};
    }
    return TransformBounds(transform()->localToWorldMatrix(), local);
}

void SpriteMask::OnEnable() {
    if (RenderModule* m = RenderModule::Current()) m->NotifyMasksChanged();
}

void SpriteMask::OnDisable() {
    if (RenderModule* m = RenderModule::Current()) m->NotifyMasksChanged();
}

}  // namespace eng
