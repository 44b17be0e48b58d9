#pragma once
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace eng {

class Picture;
class Sprite;

ENG_ENUM(ImageType, int, Simple, Sliced, Tiled, Filled)
ENG_ENUM(FillMethod, int, Horizontal, Vertical, Radial360)
// Horizontal fills start Left (0) or Right (1); vertical Bottom (0) or Top (1); radial at Bottom
// (0), Right (1), Top (2) or Left (3).

// Draws a sprite over its rect, tinted by its colour. A filled image shows fillAmount (0..1) of
// itself: a strip from the origin edge, or a pie sweeping from the origin around the centre.
// A placeholder sprite (missing image) draws its picture when it has one (not filled), else its
// colour.
class Image : public Graphic, public ILayoutElement {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<Sprite> s);
    // The sprite by resource path (see SpriteRenderer); empty clears it.
    const std::string& spriteName() const { return spriteName_; }
    void set_spriteName(const std::string& name);

    ImageType type() const { return type_; }
    void set_type(ImageType t);
    FillMethod fillMethod() const { return fillMethod_; }
    void set_fillMethod(FillMethod m);
    int fillOrigin() const { return fillOrigin_; }
    void set_fillOrigin(int o);
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void set_fillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void set_fillClockwise(bool cw);
    bool preserveAspect = false;

    const Texture* mainTexture() const override;
    // The sprite's size in canvas units (pixels at 100 pixels per unit).
    void SetNativeSize() override;

    float preferredWidth() const override;
    float preferredHeight() const override;

    static void Reflect(FieldTable<Image>& t);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Vector2 NativeSize() const;
    Rect DrawnRect() const;
    const Picture* DrawnPicture() const;
    void AddPicture(VertexHelper& vh, const Rect& r, const Picture& picture) const;
    void FillStrip(VertexHelper& vh, const Rect& r, const Vector2& uvMin, const Vector2& uvMax) const;
    void FillRadial(VertexHelper& vh, const Rect& r, const Vector2& uvMin, const Vector2& uvMax) const;

    std::shared_ptr<Sprite> sprite_;
    std::string spriteName_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
};

}  // namespace eng
