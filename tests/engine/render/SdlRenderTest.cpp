/*
 * Renders small scenes with the SDL backend and compares single pixels of the result with expected
 * colours. Each case places boxes, cameras, masks or materials, draws by stepping the world or by
 * rendering one camera directly, and reads the frame back into a texture. Sample points are chosen
 * well inside each region, so that rounding at the edges does not matter.
 */
#include <filesystem>

#include "engine/data/SceneFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteMask.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {

using eng::Color;

// Drawn for real by SDL's renderer on the offscreen video driver (OpenGL through EGL, or the
// software renderer), 400 x 200 pixels, 20 pixels a unit.
class SdlRenderTest : public RenderTest {
protected:
    SdlRenderTest() : RenderTest(eng::RenderBackendKind::Sdl) {}

    // A fatal failure here keeps the test body from running, so no case reads pixels from a module
    // that did not start.
    void SetUp() override { ASSERT_TRUE(module->ok()) << module->error(); }

    // Pixel of the world point (x, y) in a read-back frame.
    static Color At(const eng::Texture2D& frame, float x, float y) {
        // The world origin is the screen centre, pixel (200, 100), and y grows upwards: (-6, 1)
        // becomes (80, 120). This holds only for a full-screen camera at the origin seeing 10
        // units high, so x must stay within 10 units of the centre and y within 5.
        return frame.GetPixel(static_cast<int>(200 + 20 * x), static_cast<int>(100 + 20 * y));
    }
};

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGrey{0.2f, 0.2f, 0.2f, 1};

TEST_F(SdlRenderTest, FixtureSceneRendersHeadlessToAPngInSortingOrder) {
    cameraObject->SetActive(false);  // the scene brings its own camera
    eng::EngineScene* scene = world.CreateScene("SortingFixture");
    ASSERT_TRUE(eng::LoadSceneFile(*scene, std::string(PLAYHOUSE_FIXTURES_DIR) + "/render/Scenes/SortingFixture.json"));
    world.Step();
    const auto file = std::filesystem::temp_directory_path() / "render_fixture_scene.png";
    // Going through a file also covers writing the PNG and loading it again, including which way
    // up the rows are.
    ASSERT_TRUE(module->SaveScreenshot(file));
    auto frame = eng::Texture2D::LoadFile(file);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->width(), 400);
    ASSERT_EQ(frame->height(), 200);

    ExpectColor(At(*frame, 0, 0), kRed, "front over back");
    ExpectColor(At(*frame, 0, 1.5f), kBlue, "back around front");
    ExpectColor(At(*frame, 0, 2.5f), kGrey, "background");
    ExpectColor(At(*frame, -6, 0), kBlue, "body (10) over head (5) inside the group");
    ExpectColor(At(*frame, -7.2f, 0), kRed, "cover (3) over the whole group (2), whatever its members' orders");
    ExpectColor(At(*frame, -5.5f, 0), kBlue, "body");
    ExpectColor(At(*frame, 6, 0), kBlue, "masked sprite inside the mask");
    ExpectColor(At(*frame, 7.5f, 0), kGrey, "masked sprite clipped outside the mask");
    ExpectColor(At(*frame, 6, 1.5f), kGrey, "masked sprite clipped above the mask");

    // The placeholder: a soft fill, a dark outline and its name in dark text.
    const Color fill = At(*frame, -1.8f, -4.5f);
    // The three channels are summed, so the test asks only for a light fill, more than half of the
    // possible 3, and not for a particular colour.
    EXPECT_GT(fill.r + fill.g + fill.b, 1.5f);
    bool outlined = false;
    // Ten columns around the left side are searched, so the outline's exact pixel does not matter.
    for (int x = 156; x < 166; ++x) {
        const Color c = frame->GetPixel(x, 20);
        outlined |= c.r + c.g + c.b < 1.2f;
    }
    EXPECT_TRUE(outlined) << "a dark edge at the box's left side";
    int dark = 0;
    // Counts dark pixels over an area 80 x 20, since the shapes of the glyphs are not fixed here;
    // more than 20 means that text is present.
    for (int x = 160; x < 240; ++x)
        for (int y = 10; y < 30; ++y) {
            const Color c = frame->GetPixel(x, y);
            dark += c.r + c.g + c.b < 1.0f;
        }
    EXPECT_GT(dark, 20) << "the label is drawn";
    std::filesystem::remove(file);
}

TEST_F(SdlRenderTest, ViewportClipsDrawingAndCamerasDrawByDepth) {
    camera->rect = {0, 0, 0.5f, 1};
    // Larger than the whole view, so only the viewport can limit the red.
    Box("big", 0, 0, 0, kRed, 40, 20);
    auto* second = eng::GameObject::Create("Second");
    second->transform()->set_position({0, 0, -10});
    auto* top = second->AddComponent<eng::Camera>();
    // Viewports are fractions of the screen: this one covers x 100 to 300 and y 50 to 150. Pixel
    // (190, 100) lies in both viewports, (50, 20) only in the first.
    top->rect = {0.25f, 0.25f, 0.5f, 0.5f};
    top->depth = 1;
    top->backgroundColor = kBlue;
    // No layer is drawn, so whatever this camera shows comes from its background clear.
    top->cullingMask = 0;
    world.Step();
    eng::Texture2D frame(1, 1);
    ASSERT_TRUE(module->ReadScreen(frame));
    ExpectColor(frame.GetPixel(50, 20), kRed, "left half");
    ExpectColor(frame.GetPixel(350, 100), Color::Black(), "right half is outside the viewport");
    ExpectColor(frame.GetPixel(190, 100), kBlue, "the deeper camera cleared its viewport over the first");
}

TEST_F(SdlRenderTest, CameraRendersIntoATextureThatReadsBack) {
    // The size keeps the screen's 2:1 shape, so the camera still sees 20 x 10 units, now at 2
    // pixels a unit. The box covers x from -10 to 0, which is columns 0 to 19.
    auto target = std::make_shared<eng::RenderTexture>(40, 20);
    camera->targetTexture = target;
    camera->backgroundColor = kBlue;
    Box("left", -5, 0, 0, kRed, 10, 10);
    // The starting size does not matter: the read-back gives the texture the target's size, as the
    // next checks show.
    eng::Texture2D out(1, 1);
    ASSERT_TRUE(camera->RenderToTexture2D(out));
    ASSERT_EQ(out.width(), 40);
    ASSERT_EQ(out.height(), 20);
    ExpectColor(out.GetPixel(5, 10), kRed, "left half");
    ExpectColor(out.GetPixel(35, 10), kBlue, "cleared right half");

    // The texture can be drawn by a sprite seen by a screen camera.
    auto* viewer = eng::GameObject::Create("Viewer");
    viewer->transform()->set_position({0, 0, -10});
    // Sees only layer 8, where the screen sprite is put.
    viewer->AddComponent<eng::Camera>()->cullingMask = 1 << 8;
    auto* screenSprite = eng::GameObject::Create("Screen");
    screenSprite->layer = 8;
    // 40 x 20 pixels at 100 a unit make 0.4 x 0.2 units; ten times that is 4 x 2 units, or columns
    // 160 to 240 on screen.
    screenSprite->transform()->set_localScale({10, 10, 1});
    // Leaves out layer 8, so the camera does not draw the screen sprite into the very texture that
    // the sprite shows.
    camera->cullingMask = ~(1 << 8);
    screenSprite->AddComponent<eng::SpriteRenderer>()->set_sprite(eng::Sprite::Create(target));
    world.Step();
    eng::Texture2D frame(1, 1);
    ASSERT_TRUE(module->ReadScreen(frame));
    // A 4 x 2 unit quad at the centre: its left part shows the texture's red.
    ExpectColor(frame.GetPixel(200 - 30, 100), kRed, "render texture shown on screen");
    ExpectColor(frame.GetPixel(200 + 30, 100), kBlue, "render texture shown on screen");
}

TEST_F(SdlRenderTest, VisibleOutsideMaskAndWaterTint) {
    camera->backgroundColor = Color::Black();
    auto* maskObject = eng::GameObject::Create("Mask");
    // Covers -1 to 1 on both axes. The samples at (2, 0) and (0, 2) lie outside it but still
    // within the box, which reaches 3 units each way.
    maskObject->AddComponent<eng::SpriteMask>()->size = {2, 2};
    auto* outside = Box("outside", 0, 0, 0, kRed, 6, 6, maskObject->transform());
    outside->maskInteraction = eng::SpriteMaskInteraction::VisibleOutsideMask;

    auto* water = Box("water", 6, 0, 0, Color::White(), 2, 4);
    water->set_materialName(eng::Material::kWaterTintShader);
    eng::MaterialPropertyBlock block;
    block.SetFloat("_IfMask", 1);
    block.SetColor("_MaskColor", {0, 0, 1, 1});
    block.SetFloat("_AlphaFactor", 1);
    // With the threshold at 0 the line is expected across the middle of the box, so y = 1 keeps
    // its colour and y = -1 is tinted.
    block.SetFloat("_MaskThreshold", 0);
    water->SetPropertyBlock(block);
    // A white tint at half strength pales a red sprite below its line.
    auto* pale = Box("pale", -6, 0, 0, kRed, 2, 4);
    pale->set_materialName(eng::Material::kWaterTintShader);
    // The block is changed after water was given it, yet water must still come out blue, so each
    // renderer has to keep its own copy of the values.
    block.SetColor("_MaskColor", Color::White());
    block.SetFloat("_AlphaFactor", 0.5f);
    pale->SetPropertyBlock(block);
    world.Step();
    eng::Texture2D frame(1, 1);
    ASSERT_TRUE(module->ReadScreen(frame));
    ExpectColor(At(frame, 0, 0), Color::Black(), "hole where the mask is");
    ExpectColor(At(frame, 2, 0), kRed, "outside the mask");
    ExpectColor(At(frame, 0, 2), kRed, "above the mask");
    ExpectColor(At(frame, 6, 1), Color::White(), "above the water line");
    ExpectColor(At(frame, 6, -1), kBlue, "tinted below the water line");
    ExpectColor(At(frame, -6, 1), kRed, "untouched above the line");
    // Red (1, 0, 0) moved by 0.5 towards white (1, 1, 1) gives (1, 0.5, 0.5).
    ExpectColor(At(frame, -6, -1), Color(1, 0.5f, 0.5f, 1), "half way to white below the line");
}

}  // namespace
}  // namespace rendertest
