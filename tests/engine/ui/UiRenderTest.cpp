/*
 * Steps a headless world with a render and a UI module, then checks what was drawn, mostly by
 * reading the frame back and comparing pixels with the colours expected there. The fixture's
 * helpers build canvases, images and sprites first, and world.Step() must follow them so that
 * there is a frame to read. Canvas points count from the centre of the screen, so canvas point (x,
 * 0) lands at pixel (200 + x, 100); world points land 20 pixels a unit from the same centre. The
 * canvas mode test compares object names in draw order instead of pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

using namespace eng;

namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// Drawn headless through SDL on a 400x200 screen, with a camera at z -10 seeing 10 units high.
class UiRenderTest : public ::testing::Test {
protected:
    // The world takes ownership of both modules, so render is a borrowed pointer that must not
    // outlive world.
    UiRenderTest() {
        RenderSettings settings;
        settings.backend = RenderBackendKind::Sdl;
        settings.width = 400;
        settings.height = 200;
        render = world.AddModule(std::make_unique<RenderModule>(settings));
        world.AddModule(std::make_unique<UiModule>());
        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->tag = "MainCamera";
        camObject->transform()->set_position({0, 0, -10});
        camera = camObject->AddComponent<Camera>();
        camera->backgroundColor = Color::Black();
    }

    Canvas* MakeCanvas(const char* name, RenderMode mode, int sortingOrder) {
        GameObject* go = GameObject::Create(name, nullptr, true);
        auto* c = go->AddComponent<Canvas>();
        c->renderMode = mode;
        c->sortingOrder = sortingOrder;
        // An overlay canvas gets no camera. A camera canvas ends up at z -10 + 5 = -5, which
        // leaves room for sprites on either side of it.
        if (mode == RenderMode::ScreenSpaceCamera) {
            c->worldCamera = camera;
            c->planeDistance = 5;
        }
        return c;
    }
    // A coloured image of a size in canvas pixels, centred at a point of the canvas.
    Image* MakeImage(Canvas* canvas, const Vector2& position, const Vector2& size, const Color& color) {
        // Images under one canvas become siblings in the order of the calls, and the sorting test
        // relies on that order for which one covers the other.
        GameObject* go = GameObject::Create("Image", canvas->transform(), true);
        go->rectTransform()->set_sizeDelta(size);
        go->rectTransform()->set_anchoredPosition(position);
        auto* image = go->AddComponent<Image>();
        image->set_color(color);
        return image;
    }
    SpriteRenderer* Box(float x, float z, const Color& color) {
        GameObject* go = GameObject::Create("Box");
        go->transform()->set_position({x, 0, z});
        auto tex = std::make_shared<Texture2D>(10, 10);
        for (int py = 0; py < 10; ++py)
            for (int px = 0; px < 10; ++px) tex->SetPixel(px, py, color);
        tex->Apply();
        auto* sr = go->AddComponent<SpriteRenderer>();
        // The pivot in the middle centres the box on its position: at x 5 it covers pixels 290 to
        // 310 across.
        sr->set_sprite(Sprite::Create(tex, {0, 0, 10, 10}, {0.5f, 0.5f}, 10));  // 1 unit, 20 pixels
        return sr;
    }
    // Reads the whole screen back for each pixel asked for. The 1x1 texture is a mere starting
    // size: ReadScreen has to give it the screen's size for a point such as (300, 100) to exist. A
    // failed read is reported with EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    Color Pixel(int x, int y) {
        Texture2D frame(1, 1);
        EXPECT_TRUE(render->ReadScreen(frame));
        return frame.GetPixel(x, y);
    }
    // Alpha is not compared. The tolerance of 0.05 is about 12 of 255 levels a channel.
    static void ExpectColor(const Color& actual, const Color& expected, const char* what) {
        EXPECT_NEAR(actual.r, expected.r, 0.05f) << what;
        EXPECT_NEAR(actual.g, expected.g, 0.05f) << what;
        EXPECT_NEAR(actual.b, expected.b, 0.05f) << what;
    }

    World world;
    RenderModule* render = nullptr;
    Camera* camera = nullptr;
};

// Moves its canvas before a camera during Update, between the UI's input step and drawing.
class MoveCanvasToCamera : public MonoBehaviour {
public:
    Camera* camera = nullptr;
    // Sets the same values each frame, so the canvas stays with the camera on the second step too.
    // The camera field must be set before the first step.
    void Update() override {
        auto* canvas = GetComponent<Canvas>();
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
    }
};

TEST_F(UiRenderTest, ACanvasChangingModeBeforeDrawingLeavesTheOtherOverlaysInPlace) {
    Canvas* moving = MakeCanvas("Moving", RenderMode::ScreenSpaceOverlay, 0);
    MakeCanvas("Second", RenderMode::ScreenSpaceOverlay, 1);
    MakeCanvas("Third", RenderMode::ScreenSpaceOverlay, 2);
    moving->gameObject()->AddComponent<MoveCanvasToCamera>()->camera = camera;
    world.Step();
    std::vector<std::string> drawn;
    // The canvases hold no images, so the names listed are those of the canvas objects themselves.
    for (const Drawable* d : render->lastDrawOrder()) drawn.push_back(d->drawObject()->name());
    EXPECT_EQ(drawn, (std::vector<std::string>{"Moving", "Second", "Third"}));
    world.Step();
    drawn.clear();
    for (const Drawable* d : render->lastDrawOrder()) drawn.push_back(d->drawObject()->name());
    EXPECT_EQ(drawn, (std::vector<std::string>{"Moving", "Second", "Third"})) << "now drawn by the camera, first";
}

TEST_F(UiRenderTest, OverlayCanvasesDrawOverTheWorldInSortingOrderAndHierarchyOrder) {
    Box(0, 0, kGreen);
    Canvas* low = MakeCanvas("Low", RenderMode::ScreenSpaceOverlay, 0);
    Canvas* high = MakeCanvas("High", RenderMode::ScreenSpaceOverlay, 1);
    MakeImage(high, {-100, 0}, {40, 40}, kBlue);  // created before the low canvas's images
    MakeImage(low, {-100, 0}, {100, 100}, kRed);
    MakeImage(low, {100, 0}, {40, 40}, kRed);
    MakeImage(low, {100, 0}, {20, 20}, kBlue);  // a later sibling draws over an earlier one
    world.Step();

    ExpectColor(Pixel(200, 100), kGreen, "the world sprite where no UI covers it");
    ExpectColor(Pixel(100, 100), kBlue, "the higher canvas over the lower");
    // 40 pixels off the centre: past the blue image, which reaches 20, but within the red one,
    // which reaches 50.
    ExpectColor(Pixel(100, 140), kRed, "the lower canvas around it");
    ExpectColor(Pixel(300, 100), kBlue, "the later sibling");
    // 15 pixels off the centre, between the blue image's edge at 10 and the red one's at 20.
    ExpectColor(Pixel(300, 115), kRed, "the earlier sibling around it");
}

TEST_F(UiRenderTest, CameraCanvasDrawsAtItsPlaneDistanceAmongTheWorldSprites) {
    Canvas* c = MakeCanvas("CameraCanvas", RenderMode::ScreenSpaceCamera, 0);
    MakeImage(c, {0, 0}, {400, 200}, kRed);  // covers the view, at z -5
    // World x -5 is pixel 200 - 100 = 100, and x 5 below is pixel 300. From the camera the canvas
    // is 5 units away, this box 10 and the blue one 2.
    Box(-5, 0, kGreen);    // behind the canvas
    Box(5, -8, kBlue);     // in front of it
    world.Step();
    ExpectColor(Pixel(100, 100), kRed, "the canvas hides the sprite behind it");
    ExpectColor(Pixel(300, 100), kBlue, "the sprite in front shows");
}

TEST_F(UiRenderTest, RectMaskClipsTheGraphicsBelowIt) {
    Canvas* c = MakeCanvas("Canvas", RenderMode::ScreenSpaceOverlay, 0);
    Image* view = MakeImage(c, {0, 0}, {100, 100}, kBlue);  // the mask's own image is not clipped
    view->gameObject()->AddComponent<RectMask2D>();
    GameObject* row = GameObject::Create("Row", view->transform(), true);
    // Unclipped, the row would span x 50 to 350 and y 80 to 120; the mask spans 150 to 250 across.
    row->rectTransform()->set_sizeDelta({300, 40});
    row->AddComponent<Image>()->set_color(kRed);
    MakeImage(c, {150, 0}, {20, 20}, kGreen);  // after the masked ones, unclipped again
    world.Step();
    ExpectColor(Pixel(200, 100), kRed, "inside the mask");
    ExpectColor(Pixel(200, 140), kBlue, "the mask's own image");
    // Pixel 270 is within the row's own width but 20 past the mask's edge, so the camera's
    // background shows.
    ExpectColor(Pixel(270, 100), Color::Black(), "the row is cut off at the mask's edge");
    ExpectColor(Pixel(350, 100), kGreen, "a later graphic outside the mask");
}

TEST_F(UiRenderTest, TextDrawsInkInItsRect) {
    Canvas* c = MakeCanvas("Canvas", RenderMode::ScreenSpaceOverlay, 0);
    MakeImage(c, {0, 0}, {400, 200}, Color::White());
    GameObject* go = GameObject::Create("Label", c->transform(), true);
    go->rectTransform()->set_sizeDelta({200, 60});
    auto* text = go->AddComponent<Text>();
    text->set_fontSize(40);
    text->set_alignment(TextAnchor::MiddleCenter);
    text->set_color(Color::Black());
    text->set_text("HHHH");
    world.Step();
    Texture2D frame(1, 1);
    ASSERT_TRUE(render->ReadScreen(frame));
    int ink = 0;
    // Covers exactly the label's 200 x 60 rect around the screen centre. Each dark pixel adds 1,
    // and the 200 asked for is a small part of the 12000, so the test does not depend on exact
    // glyph shapes.
    for (int x = 100; x < 300; ++x)
        for (int y = 70; y < 130; ++y) ink += frame.GetPixel(x, y).r < 0.5f;
    EXPECT_GT(ink, 200);
    ExpectColor(frame.GetPixel(20, 20), Color::White(), "outside the text");
}

}  // namespace
