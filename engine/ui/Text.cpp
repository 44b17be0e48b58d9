/*
 * Lays a string out into glyph quads, draws them grouped by atlas texture and reports the size the
 * string would like. Setters that affect layout go through TextChanged, which marks the mesh and
 * the cached sizes stale. PopulateMeshFrom fills glyphs_ along with the mesh, and Draw reads both
 * together, so the two must describe the same string. Measuring uses its own glyph list and leaves
 * the drawn one alone.
 */
#include "engine/ui/Text.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"

namespace eng {

void Text::set_text(const std::string& s) {
    // Setting the same string again keeps the mesh and the cached sizes.
    if (s == text_) return;
    text_ = s;
    TextChanged();
}

void Text::set_fontSize(int size) {
    fontSize_ = size;
    TextChanged();
}

void Text::set_alignment(TextAnchor a) {
    alignment_ = a;
    TextChanged();
}

void Text::set_supportRichText(bool on) {
    supportRichText_ = on;
    TextChanged();
}

void Text::set_horizontalOverflow(HorizontalWrapMode m) {
    horizontalOverflow_ = m;
    TextChanged();
}

void Text::set_lineSpacing(float s) {
    lineSpacing_ = s;
    TextChanged();
}

void Text::set_fontStyle(FontStyle s) {
    fontStyle_ = s;
    TextChanged();
}

// Shared by drawing and by wrapped measuring, so both break lines under the same settings.
TextSettings Text::Settings(const Rect& rect) const {
    TextSettings s;
    s.fontSize = fontSize_;
    s.color = color();
    s.alignment = alignment_;
    s.rect = rect;
    s.richText = supportRichText_;
    s.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    s.lineSpacing = lineSpacing_;
    s.fontStyle = fontStyle_;
    return s;
}

void Text::PopulateMeshFrom(std::string_view s, VertexHelper& vh) {
    // Cleared before the early return, so an empty string leaves no old glyphs for Draw to find.
    glyphs_.clear();
    RectTransform* rt = rectTransform();
    if (!rt || s.empty()) return;
    TextRenderer::Instance().Layout(s, Settings(rt->rect()), glyphs_);
    for (const GlyphQuad& g : glyphs_) {
        UIVertex quad[4];
        for (int i = 0; i < 4; ++i) quad[i] = {g.corners[i].position, g.corners[i].color, g.corners[i].uv};
        vh.AddQuad(quad);
    }
}

void Text::Draw(DrawContext& ctx, const Matrix4x4& toDrawSpace) {
    const VertexHelper& vh = mesh();
    // Also keeps the modulo in textureAt from dividing by zero.
    if (glyphs_.empty()) return;
    // Runs of vertices that share a glyph atlas go out as one call; a modifier that added
    // vertices (a shadow) repeats the glyph order, so vertex i belongs to glyph (i / 6) mod count.
    const int count = vh.currentVertCount();
    // With 10 glyphs and a shadow there are 120 vertices; vertex 66 is quad 11, and 11 mod 10
    // gives glyph 1.
    const auto textureAt = [this](int vertex) -> const Texture* {
        return glyphs_[static_cast<size_t>(vertex / 6) % glyphs_.size()].texture;
    };
    int runStart = 0;
    // The loop runs up to i == count so that the last run is sent too. For three glyphs with
    // atlases A, A, B, i = 6 continues the run, i = 12 draws vertices 0 to 11, and i = 18 draws
    // the last six. A run without a texture is skipped.
    for (int i = 6; i <= count; i += 6) {
        if (i < count && textureAt(i) == textureAt(runStart)) continue;
        if (const Texture* tex = textureAt(runStart)) DrawRange(ctx, toDrawSpace, tex, runStart, i - runStart);
        runStart = i;
    }
}

void Text::TextChanged() {
    SetVerticesDirty();
    unwrappedSizeValid_ = false;
    wrappedHeightValid_ = false;
}

// Layout asks for the preferred size on every pass; it changes only with the text's settings.
Vector2 Text::UnwrappedSize() const {
    if (!unwrappedSizeValid_) {
        // Measure is given no rich-text setting, so the tags are taken out first or they would
        // count towards the size.
        const std::string plain = supportRichText_ ? StripRichText(text_) : text_;
        unwrappedSize_ = TextRenderer::Instance().Measure(plain, fontSize_, fontStyle_);
        unwrappedSizeValid_ = true;
    }
    return unwrappedSize_;
}

float Text::preferredWidth() const { return UnwrappedSize().x; }

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    if (horizontalOverflow_ == HorizontalWrapMode::Overflow || !rt) return UnwrappedSize().y;
    const float width = rt->rect().width;
    // The cache is tied to the width because the rect can be resized without any call to
    // TextChanged.
    if (wrappedHeightValid_ && wrappedHeightWidth_ == width) return wrappedHeight_;
    // Wrapped: lay it out at the current width and count the lines it takes.
    measureGlyphs_.clear();
    // The rect is given a height of a million units so that only the width constrains the text.
    TextSettings s = Settings({0, -1e6f, width, 1e6f});
    // Left alignment starts the lines at the same edge, which the count below relies on; centred
    // lines would start at differing positions.
    s.alignment = TextAnchor::UpperLeft;
    TextRenderer::Instance().Layout(text_, s, measureGlyphs_);
    int lines = measureGlyphs_.empty() ? 0 : 1;
    // A glyph further left than the one before it marks a new line: x positions 0, 8, 16, 0, 8
    // drop once, so there are two lines. With a line height of 20 and a spacing of 1.5 that makes
    // 60 units. No glyphs give a height of 0.
    for (size_t i = 1; i < measureGlyphs_.size(); ++i)
        if (measureGlyphs_[i].corners[0].position.x < measureGlyphs_[i - 1].corners[0].position.x) ++lines;
    wrappedHeight_ = static_cast<float>(lines) * TextRenderer::Instance().LineHeight(fontSize_) * lineSpacing_;
    wrappedHeightWidth_ = width;
    wrappedHeightValid_ = true;
    return wrappedHeight_;
}

void Text::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Bringing the anchors together on each axis makes sizeDelta the whole size, not an amount
    // added to a stretch across the parent.
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta(UnwrappedSize());
}

void Text::Reflect(FieldTable<Text>& t) {
    // Settings that affect layout are written through their setters so the caches go stale;
    // verticalOverflow and font are plain fields because nothing cached here depends on them.
    t.Inherit<Graphic>()
        .Property<std::string>("text", [](const Text& x) { return x.text(); },
                               [](Text& x, const std::string& v) { x.set_text(v); })
        .Property<int>("fontSize", [](const Text& x) { return x.fontSize(); },
                       [](Text& x, const int& v) { x.set_fontSize(v); })
        .Property<TextAnchor>("alignment", [](const Text& x) { return x.alignment(); },
                              [](Text& x, const TextAnchor& v) { x.set_alignment(v); })
        .Property<bool>("supportRichText", [](const Text& x) { return x.supportRichText(); },
                        [](Text& x, const bool& v) { x.set_supportRichText(v); })
        .Property<HorizontalWrapMode>("horizontalOverflow", [](const Text& x) { return x.horizontalOverflow(); },
                                      [](Text& x, const HorizontalWrapMode& v) { x.set_horizontalOverflow(v); })
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Property<float>("lineSpacing", [](const Text& x) { return x.lineSpacing(); },
                         [](Text& x, const float& v) { x.set_lineSpacing(v); })
        .Property<FontStyle>("fontStyle", [](const Text& x) { return x.fontStyle(); },
                             [](Text& x, const FontStyle& v) { x.set_fontStyle(v); })
        .Field("font", &Text::font);
}

}  // namespace eng
