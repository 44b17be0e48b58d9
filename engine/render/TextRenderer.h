#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Drawable.h"

namespace eng {

class Texture2D;

ENG_ENUM(TextAnchor, int, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
         LowerCenter, LowerRight)
ENG_ENUM(FontStyle, int, Normal, Bold, Italic, BoldAndItalic)

// How a string is laid out. Units are those of `rect` (UI: canvas pixels; world text: any unit,
// with fontSize in the same units).
struct TextSettings {
    int fontSize = 14;
    Color color = Color::Black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Local rectangle, y up (RectTransform::rect()).
    Rect rect{0, 0, 100, 100};
    // <color=#rrggbb(aa)>..</color> and <color=name>..</color> tags; others pass through as text.
    bool richText = true;
    // Breaks lines at spaces (or between CJK characters) to fit rect.width.
    bool wrap = true;
    float lineSpacing = 1;
    FontStyle fontStyle = FontStyle::Normal;
};

// One character's quad: corners bottom-left, top-left, top-right, bottom-right in rect units,
// with glyph uvs and its colour. A character with no ink (space, line feed) has a zero-size quad
// at its pen position and no texture.
struct GlyphQuad {
    DrawVertex corners[4];
    const Texture2D* texture = nullptr;
    char32_t character = 0;
    // Byte offset of the character in the source string.
    int sourceIndex = 0;
};

// Lays out and rasterises text with SDL2_ttf: DejaVu Sans, and WenQuanYi Micro Hei for every run
// of characters DejaVu has no glyph for (Chinese). Glyphs are cached in the shared ink atlas.
class TextRenderer {
public:
    // The shared instance (fonts open on first use; a missing font file is logged once).
    static TextRenderer& Instance();
    // Closes fonts and drops the atlases (the render module calls it at shutdown).
    static void Shutdown();

    // Appends one quad per visible character (tags removed; line feeds included) to out.
    void Layout(std::string_view utf8, const TextSettings& settings, std::vector<GlyphQuad>& out);
    // The size the text takes unwrapped (width of the longest line, height of all lines).
    Vector2 Measure(std::string_view utf8, int fontSize, FontStyle style = FontStyle::Normal);
    // Draws laid-out quads through a transform (rect units → world or overlay units), their
    // colours multiplied by tint.
    static void DrawQuads(DrawContext& ctx, const std::vector<GlyphQuad>& quads, const Matrix4x4& toWorld,
                          const Color& tint = Color::White());
    // Line height in pixels at a size.
    float LineHeight(int fontSize);
    bool fontsAvailable();

    TextRenderer();
    ~TextRenderer();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The plain text of a rich-text string (colour tags removed).
std::string StripRichText(std::string_view utf8);

}  // namespace eng
