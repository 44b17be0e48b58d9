/*
 * Checks the vertices that text, images and raw images generate, and the sizes they take in
 * layout. Most tests change a property and read mesh() again with no canvas update between, so the
 * read itself has to reflect the latest settings. Characters and plain quads take six vertices,
 * two triangles, which lets a test find a character by index: vertex 6 is the first of the second
 * one. Rects changed by layout need an explicit step, so the fitter test forces a rebuild before
 * reading them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "UiFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

using namespace eng;
using namespace eng::uitest;

namespace {

using GraphicMeshTest = UiFixture;

// The text stands on an object of its own with a 400x200 rect, so x runs from -200 to 200 about
// the centre. The size is fixed first because wrapping and alignment depend on it.
Text* MakeText(const std::string& s) {
    GameObject* go = GameObject::Create("Text", nullptr, true);
    go->rectTransform()->set_sizeDelta({400, 200});
    auto* text = go->AddComponent<Text>();
    text->set_fontSize(20);
    text->set_text(s);
    return text;
}

TEST_F(GraphicMeshTest, TextHasSixVerticesPerDrawnCharacter) {
    struct Case {
        const char* text;
        int characters;
    };
    // Spaces and line breaks count as characters with six vertices each: "a b" gives 18 and
    // "ab\ncd" gives 30. Markup tags add none, so the tagged row counts "red ok" as 6. The last
    // row is six bytes of UTF-8 but two characters, hence 12 vertices.
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"a b", 3},
        {"ab\ncd", 5},
        {"<color=#ff0000>red</color> ok", 6},
        {"\xe4\xbd\xa0\xe5\xa5\xbd", 2},  // two Chinese characters
    };
    for (const Case& c : cases) {
        Text* text = MakeText(c.text);
        EXPECT_EQ(text->mesh().currentVertCount(), c.characters * 6) << c.text;
    }
}

TEST_F(GraphicMeshTest, RichTextColourTagsColourTheirCharacters) {
    Text* text = MakeText("a<color=#00ff00>b</color>");
    text->set_color({1, 1, 1, 1});
    // Vertices 0 to 5 belong to "a", which keeps the text's own white, and 6 to 11 to "b", inside
    // the tag.
    const auto& v = text->mesh().vertices();
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[0].color, Color(1, 1, 1, 1));
    EXPECT_EQ(v[6].color, Color(0, 1, 0, 1));
}

// Lifts every second character by 10 units.
class Wave : public BaseMeshEffect {
public:
    void ModifyMesh(VertexHelper& vh) override {
        for (int i = 0; i < vh.currentVertCount(); ++i) {
            // i / 6 is the character's index, so vertices 0 to 5 are skipped, 6 to 11 are lifted,
            // 12 to 17 are skipped, and so on.
            if ((i / 6) % 2 == 0) continue;
            UIVertex v;
            // The vertex is copied out, changed and written back; changing the copy alone would
            // leave the mesh as it was.
            vh.PopulateUIVertex(v, i);
            v.position.y += 10;
            vh.SetUIVertex(v, i);
        }
    }
};

TEST_F(GraphicMeshTest, MeshModifierMovesCharactersAndRebuildsWhenSwitched) {
    Text* text = MakeText("abcd");
    // Taken as a copy, not a reference, because adding the modifier rebuilds the mesh and the old
    // positions are needed for comparison.
    const std::vector<UIVertex> plain = text->mesh().vertices();
    auto* wave = text->gameObject()->AddComponent<Wave>();
    const std::vector<UIVertex> waved = text->mesh().vertices();
    ASSERT_EQ(waved.size(), plain.size());
    EXPECT_FLOAT_EQ(waved[0].position.y, plain[0].position.y);
    EXPECT_FLOAT_EQ(waved[6].position.y, plain[6].position.y + 10);
    // Nothing in the text itself changes here, so switching the modifier off has to trigger the
    // rebuild.
    wave->set_enabled(false);
    EXPECT_FLOAT_EQ(text->mesh().vertices()[6].position.y, plain[6].position.y);
}

TEST_F(GraphicMeshTest, TextAlignmentPlacesTheLineInItsRect) {
    Text* text = MakeText("ab");
    // Reads the mesh anew on each call, so it measures the alignment set just before. The
    // tolerance of 2 units leaves room for glyphs that do not start exactly at the edge.
    const auto extentX = [&] {
        float lo = 1e9f, hi = -1e9f;
        for (const UIVertex& v : text->mesh().vertices()) {
            lo = std::min(lo, v.position.x);
            hi = std::max(hi, v.position.x);
        }
        return std::pair{lo, hi};
    };
    text->set_alignment(TextAnchor::MiddleLeft);
    EXPECT_NEAR(extentX().first, -200, 2);
    text->set_alignment(TextAnchor::MiddleRight);
    EXPECT_NEAR(extentX().second, 200, 2);
    // For a centred line the left and right ends cancel out, whatever the width of the text.
    text->set_alignment(TextAnchor::MiddleCenter);
    EXPECT_NEAR(extentX().first + extentX().second, 0, 2);
}

// Corners of the filled area as 0..1 over a 100x100 rect centred on the origin.
Rect Extent(const VertexHelper& vh) {
    // The bounds start inside out so that the first vertex sets both. With no vertices they would
    // stay that way, so callers must skip empty meshes.
    Vector2 lo(1e9f), hi(-1e9f);
    for (const UIVertex& v : vh.vertices()) {
        lo = glm::min(lo, Vector2(v.position));
        hi = glm::max(hi, Vector2(v.position));
    }
    // Shifts -50..50 to 0..1. A fill from x 25 to 50 gives a left edge of (25 + 50) / 100 = 0.75
    // and a width of 0.25.
    return {(lo.x + 50) / 100, (lo.y + 50) / 100, (hi.x - lo.x) / 100, (hi.y - lo.y) / 100};
}

TEST_F(GraphicMeshTest, FilledImageShowsItsFillAmount) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        float amount;
        Rect expected;
        int vertices;
    };
    // The radial counts are triangles around the centre. A quarter runs from the bottom middle
    // through the corner to the left middle, two triangles or 6 vertices; a half goes on through
    // the top left corner to the top middle, three triangles or 9.
    const Case cases[] = {
        {"full", FillMethod::Horizontal, 0, 1, {0, 0, 1, 1}, 6},
        {"from the left", FillMethod::Horizontal, 0, 0.25f, {0, 0, 0.25f, 1}, 6},
        {"from the right", FillMethod::Horizontal, 1, 0.25f, {0.75f, 0, 0.25f, 1}, 6},
        {"from the top", FillMethod::Vertical, 1, 0.5f, {0, 0.5f, 1, 0.5f}, 6},
        {"empty", FillMethod::Vertical, 0, 0, {0, 0, 0, 0}, 0},
        // Clockwise from the bottom: a quarter is the bottom-left quadrant (centre, bottom, left).
        {"radial quarter", FillMethod::Radial360, 0, 0.25f, {0, 0, 0.5f, 0.5f}, 6},
        {"radial half", FillMethod::Radial360, 0, 0.5f, {0, 0, 0.5f, 1}, 9},
    };
    // One image goes through all the cases, so every row also checks that the setters replace the
    // mesh of the row before.
    auto* image = MakeImage("Fill", nullptr, {0, 0}, {100, 100})->gameObject()->GetComponent<Image>();
    image->set_type(ImageType::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->set_fillMethod(c.method);
        image->set_fillOrigin(c.origin);
        image->set_fillAmount(c.amount);
        const VertexHelper& vh = image->mesh();
        EXPECT_EQ(vh.currentVertCount(), c.vertices);
        if (c.vertices == 0) continue;
        const Rect e = Extent(vh);
        EXPECT_NEAR(e.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(e.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(e.width, c.expected.width, 1e-4f);
        EXPECT_NEAR(e.height, c.expected.height, 1e-4f);
    }
    image->set_fillAmount(7);
    EXPECT_EQ(image->fillAmount(), 1) << "clamped";
}

TEST_F(GraphicMeshTest, RawImageMapsItsUvRectAndColourChangesRebuild) {
    auto* raw = MakeRect("Raw", canvasObject->transform(), {0, 0}, {10, 10})->gameObject()->AddComponent<RawImage>();
    raw->set_uvRect({0.5f, 0, 0.5f, 0.25f});
    const auto& v = raw->mesh().vertices();
    ASSERT_EQ(v.size(), 6u);
    // Vertex 0 is the bottom left corner and vertex 2 the top right, so the latter holds 0.5 + 0.5
    // = 1 and 0 + 0.25.
    EXPECT_EQ(v[0].uv0, Vector2(0.5f, 0));
    EXPECT_EQ(v[2].uv0, Vector2(1, 0.25f));
    raw->set_color({1, 0, 0, 0.5f});
    EXPECT_EQ(raw->mesh().vertices()[0].color, Color(1, 0, 0, 0.5f));
}

TEST_F(GraphicMeshTest, NativeSizeIsTheSpriteInCanvasUnits) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    auto* image = MakeImage("Image", nullptr, {0, 0}, {10, 10})->gameObject()->GetComponent<Image>();
    image->set_sprite(Sprite::Create(texture, {0, 0, 64, 32}, {0.5f, 0.5f}, 100));
    image->SetNativeSize();
    // The size is pixels divided by the sprite's pixels per unit, times 100: 64 / 100 * 100 = 64
    // here, and 64 / 50 * 100 = 128 below.
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(64, 32));
    image->set_sprite(Sprite::Create(texture, {0, 0, 64, 32}, {0.5f, 0.5f}, 50));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(128, 64)) << "half the pixels per unit, twice the size";
}

TEST_F(GraphicMeshTest, SizeFitterGivesTextItsPreferredSize) {
    Text* text = MakeText("Hello");
    // Without wrapping, the preferred width is that of the longest line and does not depend on the
    // rect the fitter is resizing.
    text->set_horizontalOverflow(HorizontalWrapMode::Overflow);
    auto* fitter = text->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    fitter->verticalFit = FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(text->rectTransform());
    const Vector2 one = text->rectTransform()->rect().size();
    EXPECT_GT(one.x, 20);
    EXPECT_GT(one.y, 15);
    text->set_text("Hello\nHello");
    LayoutRebuilder::ForceRebuildLayoutImmediate(text->rectTransform());
    // The longest line is still "Hello", so the width stays while the height nearly doubles. The
    // factor of 1.8 leaves room for line spacing.
    EXPECT_NEAR(text->rectTransform()->rect().width, one.x, 0.5f);
    EXPECT_GT(text->rectTransform()->rect().height, one.y * 1.8f) << "two lines";
}

TEST_F(GraphicMeshTest, WrappedTextGrowsTallerAsItsRectNarrows) {
    Text* text = MakeText("one two three four five six");
    const float wide = text->preferredHeight();
    // The rect shrinks from 400 to 60 units, so the words break over several lines.
    text->rectTransform()->set_sizeDelta({60, 200});
    EXPECT_GT(text->preferredHeight(), wide * 2) << "the wrapped height follows the width it is laid out at";
    // Twice the font size makes each line about twice as tall and fits no more words on it, so the
    // bound doubles from 2 to 4 times the first height.
    text->set_fontSize(40);
    EXPECT_GT(text->preferredHeight(), wide * 4) << "and the settings";
}

}  // namespace
