#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "game/kit/TextureBoard.h"

// The painting board on a UI raw image: one texel per local unit of the image's rectangle,
// starting as a copy of the start picture `target`.
class Paint : public TextureBoard {
public:
    eng::Ref<eng::RawImage> uiTex;
    // Resource name of the start picture; texels it does not cover start transparent.
    std::string target;
    int mWidth = 0;
    int mHeight = 0;
    // Radius of a dab in texels.
    int brushSize = 50;

    void Awake() override;
    // Wipes the board to transparent; the start picture is not copied again.
    void Onclear();

    static void Reflect(eng::FieldTable<Paint>& t);

protected:
    void Dab(const eng::Vector2& screen) override;
    bool PlaysScribble() const override { return true; }

private:
    // A transparent texture of the rectangle's size, shown on the raw image.
    void MakeTexture();
    void CopyStartPicture();
};
