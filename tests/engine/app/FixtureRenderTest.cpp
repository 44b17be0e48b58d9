/*
 * Draws a loaded scene and a canvas built in code into a 400 by 200 off-screen target, saves the
 * frame as a PNG and checks single pixels of the file read back. Each probed pixel has one
 * expected colour, so a wrong draw order, a missing element or a failed clip changes it. The probe
 * points follow from the sizes and positions given to the elements, so the two have to be changed
 * together.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/data/SceneFile.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

// Positions count from the centre of the parent, with y upwards: on this canvas the button at
// (-150, 60) is centred on pixel (200 - 150, 100 + 60) = (50, 160).
RectTransform* MakeRect(const char* name, Transform* parent, Vector2 at, Vector2 size) {
    RectTransform* rt = GameObject::Create(name, parent, true)->rectTransform();
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(at);
    return rt;
}

Image* MakeImage(const char* name, Transform* parent, Vector2 at, Vector2 size, Color c) {
    Image* img = MakeRect(name, parent, at, size)->gameObject()->AddComponent<Image>();
    img->set_color(c);
    return img;
}

// The tolerance of 0.03, between 7 and 8 steps of 255, absorbs rounding to 8-bit channels. Alpha
// is not compared.
bool Near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
}

}  // namespace

// World sprites with a sorting group and a mask, and over them an overlay canvas with a button, a
// text and a scroll view whose content is clipped by its viewport, drawn for real off-screen.
TEST(FixtureRenderTest, WorldAndUiRenderHeadlessToAPngInOrder) {
    eng::testing::HarnessOptions options;
    options.width = 400;
    options.height = 200;
    options.offscreenPixels = true;
    options.assetsDir = PLAYHOUSE_FIXTURES_DIR "/render";
    eng::testing::Harness h(options);
    EngineScene* scene = h.world().CreateScene("SortingFixture");
    ASSERT_TRUE(LoadSceneFile(*scene, options.assetsDir / "Scenes/SortingFixture.json"));

    GameObject* canvasObject = GameObject::Create("Canvas", nullptr, true);
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    Transform* canvas = canvasObject->transform();
    Image* button = MakeImage("Button", canvas, {-150, 60}, {60, 40}, {0, 1, 0, 1});
    button->gameObject()->AddComponent<Button>();
    RectTransform* viewport = MakeRect("Viewport", canvas, {150, -50}, {80, 60});
    viewport->gameObject()->AddComponent<RectMask2D>();
    // The content is larger than its 80 by 60 viewport, so it sticks out on all four sides and
    // there is something to clip.
    Image* content = MakeImage("Content", viewport, {0, 0}, {200, 200}, {1, 1, 0, 1});
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    scroll->viewport.Reset(viewport);
    scroll->content.Reset(content->rectTransform());
    Text* label = MakeRect("Label", canvas, {0, 80}, {200, 30})->gameObject()->AddComponent<Text>();
    label->set_text("Hello");
    label->set_fontSize(20);
    label->set_color({0, 0, 0, 1});
    h.Step(2);

    const auto file = std::filesystem::temp_directory_path() / "fixture_world_and_ui.png";
    ASSERT_TRUE(h.Screenshot(file));
    auto frame = Texture2D::LoadFile(file);
    // Removed before the check below, so a failed load leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_NE(frame, nullptr);
    // Pixels from the bottom left; 20 pixels a world unit, the world's origin at the centre.
    EXPECT_TRUE(Near(frame->GetPixel(200, 100), {1, 0, 0})) << "front sprite over the back one";
    // This point is 120 pixels left of the centre, so it shows the world at x = -6, y = 0.
    EXPECT_TRUE(Near(frame->GetPixel(80, 100), {0, 0, 1})) << "sorting group member";
    EXPECT_TRUE(Near(frame->GetPixel(50, 160), {0, 1, 0})) << "the button over the world";
    EXPECT_TRUE(Near(frame->GetPixel(350, 50), {1, 1, 0})) << "scroll content inside its viewport";
    // The viewport covers x from 310 to 390. Unclipped, the content would reach from 250 to 450,
    // so x = 295 would be yellow without the mask.
    EXPECT_FALSE(Near(frame->GetPixel(295, 50), {1, 1, 0})) << "scroll content clipped outside it";
    int ink = 0;
    // The scan covers exactly the label's rectangle, 200 by 30 around pixel (200, 180), and counts
    // nearly black pixels. The low threshold asks for some ink without depending on the shape of
    // the letters.
    for (int x = 100; x < 300; ++x)
        for (int y = 165; y < 195; ++y) {
            const Color c = frame->GetPixel(x, y);
            ink += c.r + c.g + c.b < 0.3f;
        }
    EXPECT_GT(ink, 10) << "the text is drawn";
}
