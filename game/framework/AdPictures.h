#pragma once
#include <memory>

namespace eng {
class Sprite;
struct Color;
}

// The stand-in SDKs' pictures (ads and native alerts), painted in code on each call so they need
// no image files (and no texture outlives the renderer that drew it). The pictures carry no text.
class AdPictures {
public:
    // A sunny landscape: sky, sun and a green hill, as the body of a full-screen ad.
    static std::shared_ptr<eng::Sprite> Landscape();
    // A white disc with a dark cross, the usual sign for "close".
    static std::shared_ptr<eng::Sprite> CloseCross();
    // A striped strip for the banner along the top of the screen.
    static std::shared_ptr<eng::Sprite> BannerStrip();
    // A rounded box of one colour, for a native alert's panel and buttons.
    static std::shared_ptr<eng::Sprite> RoundedBox(const eng::Color& colour);
};
