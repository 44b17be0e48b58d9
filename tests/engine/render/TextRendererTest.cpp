/*
 * Checks text layout by inspecting the glyph quads it yields: their number, colour, source index
 * and position, and the atlas texels behind them. The tests go through the fixture's Layout
 * helper, which calls the shared TextRenderer instance and returns a fresh vector. That instance
 * is shut down after each test, so no test can count on glyphs cached by an earlier one. Y grows
 * upwards, so a lower line has a smaller top.
 */
#include <gtest/gtest.h>

#include "engine/render/TextRenderer.h"
#include "engine/render/Texture2D.h"

namespace rendertest {
namespace {

using eng::Color;
using eng::GlyphQuad;
using eng::TextAnchor;
using eng::TextRenderer;
using eng::TextSettings;

class TextRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here keeps the test body from running, but googletest still calls TearDown, so
        // Shutdown must cope with a renderer that laid out nothing.
        if (!TextRenderer::Instance().fontsAvailable()) GTEST_SKIP() << "fonts not installed";
    }
    void TearDown() override { TextRenderer::Shutdown(); }

    std::vector<GlyphQuad> Layout(const std::string& text, TextSettings s = {}) {
        std::vector<GlyphQuad> out;
        TextRenderer::Instance().Layout(text, s, out);
        return out;
    }
    static float Left(const GlyphQuad& q) { return q.corners[0].position.x; }
    static float Top(const GlyphQuad& q) { return q.corners[1].position.y; }
};

TEST_F(TextRendererTest, OneQuadPerCharacterWithLineFeedsAndTagsRemoved) {
    TextSettings s;
    s.color = Color::Black();
    const auto quads = Layout("a<color=#ff0000>b\nc</color>d", s);
    // Five quads: a, b, the line feed, c and d. The line feed keeps a quad without a texture, so
    // quad indices still match the characters left after the tags.
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_EQ(quads[2].character, U'\n');
    EXPECT_EQ(quads[2].texture, nullptr);
    EXPECT_EQ(quads[0].corners[0].color, Color::Black());
    EXPECT_EQ(quads[1].corners[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(quads[3].corners[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(quads[4].corners[0].color, Color::Black());
    // sourceIndex counts in the tagged text: a is at 0, the opening tag takes the 15 places 1 to
    // 15, so b is at 16.
    EXPECT_EQ(quads[1].sourceIndex, 16);
    // c starts the second line, below and at the left edge again.
    EXPECT_LT(Top(quads[3]), Top(quads[0]));
    EXPECT_NEAR(Left(quads[3]), Left(quads[0]), 2);
    EXPECT_EQ(eng::StripRichText("x<color=blue>y</color><b>z</b><size=3>"), "xyz<size=3>");
}

struct AlignCase {
    TextAnchor anchor;
    float expectLeftFrac;  // where the line starts across a 200-wide rect
    float expectTopFrac;   // where the line top is up a 100-high rect
};

TEST_F(TextRendererTest, AlignmentPlacesTheBlockInTheRect) {
    const AlignCase cases[] = {{TextAnchor::UpperLeft, 0, 1}, {TextAnchor::MiddleCenter, 0.5f, 0.5f},
                               {TextAnchor::LowerRight, 1, 0}};
    for (const AlignCase& c : cases) {
        TextSettings s;
        s.rect = {0, 0, 200, 100};
        s.alignment = c.anchor;
        s.fontSize = 20;
        const auto quads = Layout("mm", s);
        const float width = quads.back().corners[2].position.x - Left(quads.front());
        const float lineHeight = TextRenderer::Instance().LineHeight(20);
        const float left = Left(quads.front());
        EXPECT_NEAR(left, c.expectLeftFrac * (200 - width), 3) << eng::EnumName(c.anchor);
        const float top = Top(quads.front());
        // The block can slide by 100 minus the line height, and adding the line height turns its
        // bottom into its top: 100 for upper, the line height itself for lower.
        EXPECT_NEAR(top, c.expectTopFrac * (100 - lineHeight) + lineHeight, 3) << eng::EnumName(c.anchor);
    }
}

TEST_F(TextRendererTest, WrapsAtSpacesAndBetweenChineseCharacters) {
    TextSettings s;
    s.rect = {0, 0, 60, 200};
    s.fontSize = 16;
    const auto words = Layout("hello world", s);
    // The space at index 5 keeps its quad, so w is quad 6.
    ASSERT_EQ(words.size(), 11u);
    EXPECT_LT(Top(words[6]), Top(words[0])) << "world goes to the next line";
    EXPECT_NEAR(Left(words[6]), 0, 2);

    const auto han = Layout("你好你好你好你好", s);
    ASSERT_EQ(han.size(), 8u);
    EXPECT_NE(han[0].texture, nullptr) << "Chinese comes from the fallback font";
    EXPECT_GT(han[0].corners[2].position.x - han[0].corners[0].position.x, 5);
    EXPECT_LT(Top(han.back()), Top(han.front()));
}

TEST_F(TextRendererTest, GlyphsHaveInkInTheAtlas) {
    const auto quads = Layout("W");
    ASSERT_EQ(quads.size(), 1u);
    const eng::Texture2D* atlas = quads[0].texture;
    ASSERT_NE(atlas, nullptr);
    const auto& q = quads[0].corners;
    int ink = 0;
    // UVs are fractions of the atlas, so they are scaled to texels. Corner 0 must hold the smaller
    // values, or the loops run zero times and no ink is found.
    const int x0 = static_cast<int>(q[0].uv.x * atlas->width()), x1 = static_cast<int>(q[2].uv.x * atlas->width());
    const int y0 = static_cast<int>(q[0].uv.y * atlas->height()), y1 = static_cast<int>(q[2].uv.y * atlas->height());
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ink += atlas->GetPixel(x, y).a > 0.5f;
    EXPECT_GT(ink, 10);
    const eng::Vector2 size = TextRenderer::Instance().Measure("WW\nW", 14);
    EXPECT_NEAR(size.y, 2 * TextRenderer::Instance().LineHeight(14), 1e-3);
}

}  // namespace
}  // namespace rendertest
