#pragma once
#include <memory>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/TextureBoard.h"

// The painting board on a sprite: a transparent texture of the board's box collider at 100
// texels per local unit. It waits for a brush to be chosen unless the scene switches it on.
class Paint_SR : public TextureBoard {
public:
    static constexpr float kTexelsPerUnit = 100;

    eng::Ref<eng::SpriteRenderer> SR;
    std::shared_ptr<eng::Sprite> spr;
    // Size of the drawing area in local units.
    float mWidth = 0;
    float mHeight = 0;
    // Radius of a dab in local units.
    float brushSize = 0.01f;

    Paint_SR() { canDraw = false; }
    void Awake() override;

    static void Reflect(eng::FieldTable<Paint_SR>& t);

protected:
    void Dab(const eng::Vector2& screen) override;
    // Only the transparent brush scribbles: as the board always sounded.
    bool PlaysScribble() const override;
};
