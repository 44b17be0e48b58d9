/*
 * Computes small pictures pixel by pixel from formulas. Each public function hands Paint a size
 * and a painter that maps a point in the unit square to a colour; Paint fills a new texture and
 * wraps it in a sprite. Nothing is cached, so a caller should keep the sprite rather than ask for
 * it again.
 */
#include "game/framework/AdPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace {

using Painter = std::function<eng::Color(float x, float y)>;

// A sprite of w x h pixels whose colour at each pixel centre (x, y in 0..1, y up) paint gives.
std::shared_ptr<eng::Sprite> Paint(const char* name, int w, int h, const Painter& paint) {
    auto texture = std::make_shared<eng::Texture2D>(w, h);
    std::vector<eng::Color> pixels;
    pixels.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    // Rows go from the bottom up. The half-pixel shift keeps x and y strictly inside 0..1: at
    // width 64 they run from about 0.008 to 0.992.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(paint((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                                   (static_cast<float>(y) + 0.5f) / static_cast<float>(h)));
    texture->SetPixels(pixels);
    texture->Apply();
    texture->set_name(name);
    auto sprite = eng::Sprite::Create(texture);
    sprite->set_name(name);
    return sprite;
}

}  // namespace

std::shared_ptr<eng::Sprite> AdPictures::Landscape() {
    return Paint("Ads/Landscape", 320, 180, [](float x, float y) {
        // The hill line moves between 0.23 and 0.47, and the sun's lower edge is near 0.61, so
        // they never overlap.
        const float hill = 0.35f + 0.12f * std::sin(x * 5.0f);
        if (y < hill) return eng::Color(0.30f, 0.70f, 0.25f);
        // The sun is round on the 16:9 screen the picture is stretched over.
        const float sunX = (x - 0.78f) * 16.0f / 9.0f, sunY = y - 0.72f;
        if (sunX * sunX + sunY * sunY < 0.012f) return eng::Color(1.0f, 0.85f, 0.20f);
        return eng::Color(0.45f + 0.3f * (1 - y), 0.70f + 0.2f * (1 - y), 1.0f);
    });
}

std::shared_ptr<eng::Sprite> AdPictures::CloseCross() {
    return Paint("Ads/CloseCross", 64, 64, [](float x, float y) {
        const float dx = x - 0.5f, dy = y - 0.5f;
        if (dx * dx + dy * dy > 0.25f) return eng::Color::Clear();
        // Taking absolute values folds both diagonals into one test: dx 0.2 and dy -0.17 differ by
        // 0.03 and are dark. The 0.28 limit ends the arms inside the disc.
        const bool onCross = std::abs(std::abs(dx) - std::abs(dy)) < 0.07f && std::abs(dx) < 0.28f;
        return onCross ? eng::Color(0.2f, 0.2f, 0.25f) : eng::Color::White();
    });
}

std::shared_ptr<eng::Sprite> AdPictures::BannerStrip() {
    return Paint("Ads/BannerStrip", 256, 16, [](float x, float) {
        // Sixteen stripes, each 16 pixels wide; x stays below 1, so the index stops at 15.
        return static_cast<int>(x * 16) % 2 ? eng::Color(1.0f, 0.80f, 0.35f) : eng::Color(1.0f, 0.65f, 0.30f);
    });
}

std::shared_ptr<eng::Sprite> AdPictures::RoundedBox(const eng::Color& colour) {
    return Paint("Alerts/RoundedBox", 64, 32, [colour](float x, float y) {
        // In units of the height on the 2:1 picture, the corners a quarter of it round.
        constexpr float r = 0.25f;
        // dx and dy measure the way to the inner box and are 0 within its span. At px 0.02, y 0.5
        // gives 0.053, inside r * r = 0.0625, but y 0.02 gives 0.106 and is clear: only corners
        // are cut.
        const float px = x * 2, dx = px - std::clamp(px, r, 2 - r), dy = y - std::clamp(y, r, 1 - r);
        return dx * dx + dy * dy <= r * r ? colour : eng::Color::Clear();
    });
}
