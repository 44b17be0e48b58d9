/*
 * Keeps a texture the size of a UI rectangle and paints round dabs into it. Awake creates it
 * transparent, shows it on the raw image and copies the start picture in, while Onclear only
 * creates a new one. Dab turns a screen point into centre-based local coordinates and shifts them
 * by half the board to reach texels.
 */
#include "game/kit/Paint.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Resources.h"

void Paint::Reflect(eng::FieldTable<Paint>& t) {
    t.Inherit<TextureBoard>();
    t.Field("uiTex", &Paint::uiTex).Field("target", &Paint::target).Field("brushSize", &Paint::brushSize);
}

void Paint::Awake() {
    MakeTexture();
    CopyStartPicture();
    // MakeTexture applied the transparent texture already; this second Apply is for the texels
    // copied since.
    MyTex->Apply();
}

void Paint::MakeTexture() {
    const auto* rect = dynamic_cast<const eng::RectTransform*>(transform());
    // The cast drops fractions, so a width of 300.7 gives 300 texels, and the minimum of 1 keeps
    // the texture valid for an empty rectangle.
    const int w = rect ? std::max(1, static_cast<int>(rect->rect().width)) : 1;
    const int h = rect ? std::max(1, static_cast<int>(rect->rect().height)) : 1;
    // The old texture goes with its last holder: the raw image lets it go below.
    MyTex = std::make_shared<eng::Texture2D>(w, h);
    MyTex->SetPixels(std::vector<eng::Color>(static_cast<size_t>(w) * static_cast<size_t>(h), eng::Color::Clear()));
    MyTex->Apply();
    if (uiTex) uiTex->set_texture(MyTex);
    mWidth = w;
    mHeight = h;
}

void Paint::CopyStartPicture() {
    if (target.empty()) return;
    const std::shared_ptr<eng::Texture2D> start = eng::Resources::LoadShared<eng::Texture2D>(target);
    if (!start) {
        eng::Debug::LogError("Paint " + gameObject()->name() + ": start picture \"" + target +
                             "\" cannot be read; the board starts transparent");
        return;
    }
    // The picture is copied texel for texel without scaling, and only where both overlap: a 400 x
    // 100 picture on a 300 x 200 board fills 300 x 100.
    const int w = std::min(mWidth, start->width()), h = std::min(mHeight, start->height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) MyTex->SetPixel(x, y, start->GetPixel(x, y));
}

void Paint::Onclear() {
    // The rectangle is measured again, so a board resized since Awake gets a texture of its new
    // size.
    MakeTexture();
}

// Texels of the square around the touched texel whose offset from the touch lies within the
// radius; the square runs one texel short on the right and top, as the board always drew.
void Paint::Dab(const eng::Vector2& screen) {
    const eng::Vector3 local = LocalPoint(screen, transform());
    const int hw = mWidth / 2, hh = mHeight / 2;
    // The touch itself must be inside the board; one just outside paints nothing, even if its
    // radius would reach in.
    if (!(local.x > static_cast<float>(-hw) && local.x < static_cast<float>(hw) && local.y > static_cast<float>(-hh) &&
          local.y < static_cast<float>(hh)))
        return;
    const int cx = static_cast<int>(local.x), cy = static_cast<int>(local.y);
    const float r2 = static_cast<float>(brushSize) * static_cast<float>(brushSize);
    for (int i = cx - brushSize; i < cx + brushSize; ++i) {
        const float dx = static_cast<float>(i) - local.x;
        for (int j = cy - brushSize; j < cy + brushSize; ++j) {
            const float dy = static_cast<float>(j) - local.y;
            // With brushSize 2 and a touch at (0, 0), offset (-2, 0) gives 4 <= 4 and is painted,
            // while (-2, -2) gives 8 and is not. On a board 300 wide, i = 0 becomes column 150.
            if (dx * dx + dy * dy <= r2) SetTexel(i + hw, j + hh);
        }
    }
}
