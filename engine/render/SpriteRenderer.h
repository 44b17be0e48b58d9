#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

ENG_ENUM(SpriteDrawMode, int, Simple, Sliced, Tiled)

struct GlyphQuad;
class Picture;

// Draws a sprite as a quad at its transform: colour (never clamped when stored), flips, sorting,
// mask interaction, material. A placeholder sprite (missing image) is drawn as its picture, or
// without one as a soft box with an outline and its name, `size` world units large; `size` also
// sizes sliced and tiled sprites.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<Sprite> s);
    // The resource name of the sprite ("Rooms/Keting/sofa", or "yifu/clothes/hat" in an atlas);
    // loads it (a placeholder when the image is missing). Empty clears the sprite.
    const std::string& spriteName() const { return spriteName_; }
    void set_spriteName(const std::string& name);
    // A sprite already loaded by its resource name (a cached look-up), without loading it again.
    void set_sprite(std::shared_ptr<Sprite> s, const std::string& name);

    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // World units (before the transform's scale). Zero means the sprite's own size.
    Vector2 size{0, 0};
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    // The size it draws at in local units (size for placeholders/sliced/tiled, else the sprite's).
    Vector2 drawnSize() const;
    Bounds bounds() const override;
    // Local-space bounds (before the transform).
    Bounds localBounds() const override;

    static void Reflect(FieldTable<SpriteRenderer>& t);

    SpriteMaskInteraction drawMaskInteraction() const override { return maskInteraction; }
    bool drawVisible() const override { return sprite_ != nullptr; }
    bool drawWorldBounds(Bounds& out) const override;
    void Draw(DrawContext& ctx) override;

private:
    void DrawTextured(DrawContext& ctx, const Matrix4x4& m);
    void DrawPicture(DrawContext& ctx, const Matrix4x4& m, const Picture& picture);
    void DrawPlaceholder(DrawContext& ctx, const Matrix4x4& m);
    void BuildLabel();
    std::shared_ptr<Sprite> sprite_;
    std::string spriteName_;
    std::vector<GlyphQuad> label_;
    Vector2 labelSize_{0, 0};
};

}  // namespace eng
