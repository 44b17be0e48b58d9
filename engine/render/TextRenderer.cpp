/*
 * Turns UTF-8 strings, optionally with colour tags, into positioned glyph quads, and draws such
 * quads. ParseRichText first splits the string into characters with a colour and a byte offset;
 * Layout and Measure then ask GlyphOf for advances, which opens fonts and rasterises into the ink
 * atlas on first use and answers from a cache afterwards. Layout breaks the characters into lines,
 * aligns them in the rectangle and appends the quads, which DrawQuads later transforms and tints.
 * Layout and Measure share scratch buffers in Impl, so calls on one instance must not overlap.
 */
#include "engine/render/TextRenderer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>

#include "engine/core/ColorText.h"
#include "engine/core/Debug.h"
#include "engine/render/DrawContext.h"
#include "engine/render/InkAtlas.h"
#include "engine/render/Texture2D.h"

namespace eng {
namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/";
constexpr const char* kMainFonts[] = {"dejavu/DejaVuSans.ttf", "dejavu/DejaVuSans-Bold.ttf",
                                      "dejavu/DejaVuSans-Oblique.ttf", "dejavu/DejaVuSans-BoldOblique.ttf"};
constexpr const char* kFallbackFont = "wqy/wqy-microhei.ttc";
constexpr int kMaxFontSize = 256;

struct StyledChar {
    char32_t ch;
    Color color;
    int sourceIndex;
};

// Decodes one UTF-8 sequence at s[i]; malformed bytes read as U+FFFD.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    // The lead byte tells how many continuation bytes follow, and the mask below keeps its payload
    // bits. C3 A9 has one extra byte: (3 << 6) | 0x29 is U+00E9.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The offending byte is not consumed, so the next call starts on it and decoding picks up
        // again after a broken sequence. The lead byte has been consumed by then, which guarantees
        // progress.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) >> 6) != 2) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

bool ParseColorValue(std::string_view v, Color& out) {
    // Removes a pair of quotes by dropping the first and last character; a lone quote leaves an
    // empty value.
    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
    return ParseHtmlColor(v, out);
}

// Splits rich text into characters with colours: colour tags set colours, <b> and <i> are
// dropped, anything else is text.
void ParseRichText(std::string_view s, const Color& base, bool rich, std::vector<StyledChar>& out) {
    // Holds the enclosing colours, so that a closing tag returns to the one outside it. A closing
    // tag with nothing open returns to the base colour.
    Color stack[16];
    int depth = 0;
    Color current = base;
    size_t i = 0;
    while (i < s.size()) {
        // When no known tag matches, only the '<' itself is emitted and scanning goes on right
        // after it. In "a<3 <b>x" the first '<' pairs with the '>' of <b>, is not a tag and
        // becomes text, and <b> is still recognised later.
        if (rich && s[i] == '<') {
            const size_t close = s.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = s.substr(i + 1, close - i - 1);
                Color c;
                if (tag.rfind("color=", 0) == 0 && ParseColorValue(tag.substr(6), c)) {
                    if (depth < 16) stack[depth++] = current;
                    current = c;
                    i = close + 1;
                    continue;
                }
                if (tag == "/color") {
                    current = depth > 0 ? stack[--depth] : base;
                    i = close + 1;
                    continue;
                }
                if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
                    i = close + 1;
                    continue;
                }
            }
        }
        const int at = static_cast<int>(i);
        const char32_t cp = DecodeUtf8(s, i);
        // Dropping carriage returns makes a CRLF pair count as one line break.
        if (cp != '\r') out.push_back({cp, current, at});
    }
}

// A deliberately simple range test for line breaking: it also takes in kana, Hangul syllables and
// full-width forms, but not characters above U+FFFF.
bool IsCjk(char32_t c) { return c >= 0x2E80 && c <= 0xFFEF; }

}  // namespace

std::string StripRichText(std::string_view utf8) {
    std::vector<StyledChar> chars;
    ParseRichText(utf8, Color::White(), true, chars);
    std::string out;
    for (size_t k = 0; k < chars.size(); ++k) {
        const size_t start = static_cast<size_t>(chars[k].sourceIndex);
        size_t end = start;
        // Decoding again only finds where the character ends; the original bytes are copied, so
        // malformed input comes out unchanged and not as U+FFFD.
        DecodeUtf8(utf8, end);
        out.append(utf8.substr(start, end - start));
    }
    return out;
}

// Owns the open fonts and the glyph cache. Glyph::page is a plain pointer to a page of the ink
// atlas, so those pages must live as long as the cached glyphs are used.
struct TextRenderer::Impl {
    struct FontPair {
        TTF_Font* main = nullptr;
        TTF_Font* fallback = nullptr;
    };
    struct Glyph {
        Texture2D* page = nullptr;
        int x = 0, y = 0, w = 0, h = 0;  // in the page, y from the bottom
        int advance = 0;
        int topOffset = 0;  // how far below the line top the cell starts
    };
    bool initialised = false;
    bool warned = false;
    std::map<int, FontPair> fonts;  // key: size * 4 + style
    std::unordered_map<uint64_t, Glyph> glyphs;
    // Scratch space for Layout and Measure, kept between calls to reuse its memory.
    std::vector<StyledChar> chars;
    std::vector<float> advances;

    ~Impl() { Close(); }

    // Fonts have to be closed before TTF_Quit, and TTF_Quit is called only to balance a TTF_Init
    // that succeeded.
    void Close() {
        for (auto& [key, f] : fonts) {
            if (f.main) TTF_CloseFont(f.main);
            if (f.fallback) TTF_CloseFont(f.fallback);
        }
        fonts.clear();
        glyphs.clear();
        if (initialised) TTF_Quit();
        initialised = false;
    }

    // Opens both fonts once per size and style and caches the pair even when one is null, so a
    // missing file is not looked for again at that size and style. The returned reference stays
    // valid as more sizes are added, since map nodes do not move.
    FontPair& FontsFor(int size, FontStyle style) {
        size = std::clamp(size, 1, kMaxFontSize);
        const int key = size * 4 + static_cast<int>(style);
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;
        if (!initialised) initialised = TTF_Init() == 0;
        FontPair pair;
        const std::string dir = kFontDir;
        pair.main = TTF_OpenFont((dir + kMainFonts[static_cast<int>(style)]).c_str(), size);
        if (!pair.main) pair.main = TTF_OpenFont((dir + kMainFonts[0]).c_str(), size);
        pair.fallback = TTF_OpenFont((dir + kFallbackFont).c_str(), size);
        if ((!pair.main || !pair.fallback) && !warned) {
            warned = true;
            Debug::LogError(std::string("Text: cannot open the fonts under ") + kFontDir + " (" + TTF_GetError() +
                            "); install fonts-dejavu-core and fonts-wqy-microhei");
        }
        return fonts.emplace(key, pair).first->second;
    }

    // When neither font has the character, the main font is still returned so that its
    // missing-glyph shape is shown. The result is null only if both fonts failed to open.
    TTF_Font* FontFor(FontPair& f, char32_t c) const {
        if (f.main && TTF_GlyphIsProvided32(f.main, c)) return f.main;
        if (f.fallback && TTF_GlyphIsProvided32(f.fallback, c)) return f.fallback;
        return f.main ? f.main : f.fallback;
    }

    // Expects a size already clamped to kMaxFontSize. That size fits in the bits between the style
    // (lowest 2) and the character (from bit 12), so keys cannot collide: 'A' at 14 in Bold is
    // 266240 + 56 + 1. The entry is stored even if drawing the glyph failed, and references to it
    // survive later insertions.
    const Glyph& GlyphOf(char32_t c, int size, FontStyle style) {
        const uint64_t key = (static_cast<uint64_t>(c) << 12) | (static_cast<uint64_t>(size) << 2) | static_cast<uint64_t>(style);
        auto it = glyphs.find(key);
        if (it != glyphs.end()) return it->second;
        Glyph g;
        FontPair& f = FontsFor(size, style);
        TTF_Font* font = FontFor(f, c);
        if (font) {
            int minx, maxx, miny, maxy, advance = 0;
            TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance);
            g.advance = advance;
            // Cells of the fallback font sit so that both fonts share a baseline.
            g.topOffset = f.main && font != f.main ? TTF_FontAscent(f.main) - TTF_FontAscent(font) : 0;
            // Spaces and control characters keep a null page and zero size but still have their
            // advance.
            if (c > ' ') Rasterise(font, c, g);
        }
        return glyphs.emplace(key, g).first->second;
    }

    // Draws the glyph in white and keeps only its alpha, so one cached cell serves all text
    // colours. On failure g stays without a page, and the text keeps its spacing because the
    // advance was set before.
    void Rasterise(TTF_Font* font, char32_t c, Glyph& g) {
        SDL_Surface* s = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
        if (!s) return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(s);
        if (!rgba) return;
        const InkAtlas::Cell cell = InkAtlas::Instance().Place(rgba->w, rgba->h);
        SDL_LockSurface(rgba);
        InkAtlas::WriteAlpha(cell, static_cast<const uint8_t*>(rgba->pixels), rgba->pitch);
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        g.page = cell.page;
        g.x = cell.x;
        g.y = cell.y;
        g.w = cell.w;
        g.h = cell.h;
        // Comes after the pixels are written, so that the page is marked as changed with the new
        // glyph already in it.
        cell.page->Apply();
    }
};

// Constructor and destructor are defined here because unique_ptr needs the complete Impl type.
TextRenderer::TextRenderer() : impl_(std::make_unique<Impl>()) {}
TextRenderer::~TextRenderer() = default;

namespace {
// One slot shared by Instance and Shutdown; after a shutdown the next Instance call builds a fresh
// renderer with empty caches.
std::unique_ptr<TextRenderer>& InstanceSlot() {
    static std::unique_ptr<TextRenderer> instance;
    return instance;
}
}  // namespace

TextRenderer& TextRenderer::Instance() {
    auto& slot = InstanceSlot();
    if (!slot) slot = std::make_unique<TextRenderer>();
    return *slot;
}

void TextRenderer::Shutdown() { InstanceSlot().reset(); }

bool TextRenderer::fontsAvailable() { return impl_->FontsFor(14, FontStyle::Normal).main != nullptr; }

// Uses the regular face for any style. Without a font it estimates: size 20 gives 24.
float TextRenderer::LineHeight(int fontSize) {
    auto& f = impl_->FontsFor(fontSize, FontStyle::Normal);
    return f.main ? static_cast<float>(TTF_FontLineSkip(f.main)) : static_cast<float>(fontSize) * 1.2f;
}

// Tags are always parsed here. An empty string measures zero wide and one line high, and a final
// line feed adds a line.
Vector2 TextRenderer::Measure(std::string_view utf8, int fontSize, FontStyle style) {
    impl_->chars.clear();
    ParseRichText(utf8, Color::White(), true, impl_->chars);
    float width = 0, line = 0;
    int lines = 1;
    for (const StyledChar& c : impl_->chars) {
        if (c.ch == '\n') {
            width = std::max(width, line);
            line = 0;
            ++lines;
            continue;
        }
        line += static_cast<float>(impl_->GlyphOf(c.ch, std::clamp(fontSize, 1, kMaxFontSize), style).advance);
    }
    return {std::max(width, line), static_cast<float>(lines) * LineHeight(fontSize)};
}

void TextRenderer::Layout(std::string_view utf8, const TextSettings& st, std::vector<GlyphQuad>& out) {
    Impl& im = *impl_;
    const int size = std::clamp(st.fontSize, 1, kMaxFontSize);
    im.chars.clear();
    ParseRichText(utf8, st.color, st.richText, im.chars);
    const size_t n = im.chars.size();
    if (n == 0) return;
    // Advances are gathered first because wrapping sums them again whenever it moves a line start.
    im.advances.resize(n);
    for (size_t k = 0; k < n; ++k)
        im.advances[k] = im.chars[k].ch == '\n' ? 0 : static_cast<float>(im.GlyphOf(im.chars[k].ch, size, st.fontStyle).advance);

    // Line breaks: at line feeds, and when wrapping, at the last space or CJK boundary that fits.
    struct Line {
        size_t begin, end;
        float width;
    };
    // Lines are half-open ranges that together cover each character once, including the spaces and
    // line feeds at their ends; this is what gives one quad per character.
    std::vector<Line> lines;
    // lastBreak is the index at which a following line could start, and SIZE_MAX means there is
    // none yet.
    size_t begin = 0, lastBreak = SIZE_MAX;
    float width = 0;
    for (size_t k = 0; k < n; ++k) {
        const char32_t c = im.chars[k].ch;
        if (c == '\n') {
            lines.push_back({begin, k + 1, width});
            begin = k + 1;
            width = 0;
            lastBreak = SIZE_MAX;
            continue;
        }
        // A space may hang over the edge and does not wrap. With width 50 and advances of 10, "abc
        // defg" overflows at 'e': the cut is at 'd', the first line is "abc " and the new width
        // restarts at 10. A word with no break before it runs past the edge.
        if (st.wrap && k > begin && width + im.advances[k] > st.rect.width && c != ' ') {
            const size_t cut = IsCjk(c) ? k : lastBreak;
            if (cut != SIZE_MAX && cut > begin) {
                float w = 0;
                for (size_t j = begin; j < cut; ++j) w += im.advances[j];
                lines.push_back({begin, cut, w});
                begin = cut;
                width = 0;
                for (size_t j = begin; j < k; ++j) width += im.advances[j];
                lastBreak = SIZE_MAX;
            }
        }
        width += im.advances[k];
        if (c == ' ') lastBreak = k + 1;
        else if (IsCjk(c)) lastBreak = k + 1;
    }
    // Pushed even when empty, so text ending in a line feed gets a last blank line, as in Measure.
    lines.push_back({begin, n, width});

    const float lineHeight = LineHeight(size) * st.lineSpacing;
    const float total = lineHeight * static_cast<float>(lines.size());
    // The enum is a 3 x 3 grid read row by row: MiddleRight is 5, so column 2, row 1. With y up, a
    // rectangle at 0 of height 100 and 40 units of text gives a middle top of 70, and the text
    // spans 70 down to 30.
    const int column = static_cast<int>(st.alignment) % 3, row = static_cast<int>(st.alignment) / 3;
    const float top = row == 0   ? st.rect.y + st.rect.height
                      : row == 1 ? st.rect.y + (st.rect.height + total) * 0.5f
                                 : st.rect.y + total;
    out.reserve(out.size() + n);
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        // Trailing spaces do not count when centring or right-aligning.
        float w = line.width;
        for (size_t j = line.end; j > line.begin && (im.chars[j - 1].ch == ' ' || im.chars[j - 1].ch == '\n'); --j)
            w -= im.advances[j - 1];
        float pen = column == 0 ? st.rect.x : column == 1 ? st.rect.x + (st.rect.width - w) * 0.5f : st.rect.x + st.rect.width - w;
        const float lineTop = top - lineHeight * static_cast<float>(li);
        for (size_t k = line.begin; k < line.end; ++k) {
            const StyledChar& c = im.chars[k];
            // A line feed gets an empty glyph, hence a zero-size quad without a texture.
            const Impl::Glyph& g = c.ch == '\n' ? Impl::Glyph{} : im.GlyphOf(c.ch, size, st.fontStyle);
            GlyphQuad q;
            q.character = c.ch;
            q.sourceIndex = c.sourceIndex;
            q.texture = g.page;
            // Only the drawn corner is rounded, to keep glyph pixels on whole units; pen keeps its
            // fraction, so rounding errors do not add up along a line.
            const float x0 = std::round(pen), y1 = std::round(lineTop - static_cast<float>(g.topOffset));
            const float x1 = x0 + static_cast<float>(g.w), y0 = y1 - static_cast<float>(g.h);
            const float u0 = static_cast<float>(g.x) / InkAtlas::kPageSize, u1 = static_cast<float>(g.x + g.w) / InkAtlas::kPageSize;
            const float v0 = static_cast<float>(g.y) / InkAtlas::kPageSize, v1 = static_cast<float>(g.y + g.h) / InkAtlas::kPageSize;
            q.corners[0] = {{x0, y0, 0}, c.color, {u0, v0}};
            q.corners[1] = {{x0, y1, 0}, c.color, {u0, v1}};
            q.corners[2] = {{x1, y1, 0}, c.color, {u1, v1}};
            q.corners[3] = {{x1, y0, 0}, c.color, {u1, v0}};
            out.push_back(q);
            pen += im.advances[k];
        }
    }
}

void TextRenderer::DrawQuads(DrawContext& ctx, const std::vector<GlyphQuad>& quads, const Matrix4x4& toWorld,
                             const Color& tint) {
    DrawVertex v[4];
    for (const GlyphQuad& q : quads) {
        // Spaces and line feeds are in the list for their positions only.
        if (!q.texture) continue;
        for (int i = 0; i < 4; ++i)
            v[i] = {Vector3(toWorld * Vector4(q.corners[i].position, 1)), q.corners[i].color * tint, q.corners[i].uv};
        ctx.DrawQuad(q.texture, v);
    }
}

}  // namespace eng
