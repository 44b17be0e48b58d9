#pragma once
#include <string>
#include <vector>

#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace eng {

ENG_ENUM(HorizontalWrapMode, int, Wrap, Overflow)
ENG_ENUM(VerticalWrapMode, int, Truncate, Overflow)

// A string drawn in its rect: font size, colour, one of nine alignments, optional rich-text
// colour tags. Its mesh has six vertices (two triangles) per drawn character, line feeds and
// spaces included and tags left out, in string order, so a mesh modifier can find and move
// each character.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    void set_text(const std::string& s);
    int fontSize() const { return fontSize_; }
    void set_fontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor a);
    bool supportRichText() const { return supportRichText_; }
    void set_supportRichText(bool on);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void set_horizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float s);
    FontStyle fontStyle() const { return fontStyle_; }
    void set_fontStyle(FontStyle s);
    // The font asset name from scene data; text always draws with the engine's fonts.
    std::string font;

    void Draw(DrawContext& ctx, const Matrix4x4& toDrawSpace) override;
    void SetNativeSize() override;

    float preferredWidth() const override;
    float preferredHeight() const override;

    static void Reflect(FieldTable<Text>& t);

protected:
    void OnPopulateMesh(VertexHelper& vh) override { PopulateMeshFrom(text_, vh); }
    // Builds the mesh of another string in this text's settings (a subclass that draws a
    // rewritten form of its text, e.g. links recoloured).
    void PopulateMeshFrom(std::string_view s, VertexHelper& vh);

private:
    TextSettings Settings(const Rect& rect) const;
    // Marks the mesh and the cached preferred sizes stale.
    void TextChanged();
    Vector2 UnwrappedSize() const;

    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool supportRichText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    float lineSpacing_ = 1;
    FontStyle fontStyle_ = FontStyle::Normal;
    std::vector<GlyphQuad> glyphs_;
    mutable std::vector<GlyphQuad> measureGlyphs_;
    mutable Vector2 unwrappedSize_{0, 0};
    mutable bool unwrappedSizeValid_ = false;
    mutable float wrappedHeight_ = 0;
    mutable float wrappedHeightWidth_ = 0;
    mutable bool wrappedHeightValid_ = false;
};

}  // namespace eng
