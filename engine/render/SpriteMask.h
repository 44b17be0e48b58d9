#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Bounds.h"
#include "engine/render/Sprite.h"

namespace eng {

// Clips renderers whose mask interaction is not None to its world bounds (a rectangle). It acts
// on the renderers under its own parent (its siblings and their children, and its own children).
class SpriteMask : public Behaviour {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    const std::string& spriteName() const { return spriteName_; }
    void set_spriteName(const std::string& name);
    // World units before scale; used when the sprite is missing or a placeholder.
    Vector2 size{0, 0};

    Bounds bounds() const;
    static void Reflect(FieldTable<SpriteMask>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Sprite> sprite_;
    std::string spriteName_;
};

}  // namespace eng
