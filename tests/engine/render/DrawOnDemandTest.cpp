/*
 * Checks that a headless run skips drawing the screen until somebody reads it, while cameras that
 * render into textures still draw on each step. Drawn names, frame counts and texture revisions
 * show when drawing happened, and pixels show which state was drawn.
 */
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {

using eng::Color;

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// A headless run drawn on demand, by SDL's renderer on the offscreen video driver.
class DrawOnDemandTest : public RenderTest {
protected:
    DrawOnDemandTest() : RenderTest(eng::RenderBackendKind::Sdl, true) {}
    // A fatal failure in SetUp skips the test body, so no test runs on a renderer that did not
    // start.
    void SetUp() override { ASSERT_TRUE(module->ok()) << module->error(); }
};

TEST_F(DrawOnDemandTest, ScreenIsDrawnOnlyWhenReadAndThenShowsTheStateOfThatMoment) {
    auto* box = Box("box", -5, 0, 0, kRed, 4, 4);
    for (int i = 0; i < 3; ++i) world.Step();
    EXPECT_TRUE(DrawnNames().empty()) << "no frame was drawn for nobody";
    EXPECT_EQ(module->frameCount(), 3) << "frames still go by";

    eng::Texture2D frame(1, 1);
    ASSERT_TRUE(module->ReadScreen(frame));
    EXPECT_EQ(DrawnNames(), std::vector<std::string>{"box"});
    // At 20 pixels a unit the box centred on x -5 covers pixels 60 to 140.
    ExpectColor(frame.GetPixel(100, 100), kRed, "the box where it stands");

    box->transform()->set_position({5, 0, 0});
    world.Step();
    ASSERT_TRUE(module->ReadScreen(frame));
    ExpectColor(frame.GetPixel(100, 100), Color::Black(), "where the box was");
    ExpectColor(frame.GetPixel(300, 100), kRed, "where the box went");
}

TEST_F(DrawOnDemandTest, CamerasIntoTexturesStillDrawEveryFrame) {
    auto target = std::make_shared<eng::RenderTexture>(40, 20);
    camera->targetTexture = target;
    camera->backgroundColor = kBlue;
    auto* box = Box("box", -5, 0, 0, kRed, 10, 10);
    world.Step();
    // Taken after the first step, so only the two steps that follow are counted.
    const uint64_t drawn = target->revision();
    world.Step();
    world.Step();
    EXPECT_EQ(target->revision(), drawn + 2) << "one drawing a frame";
    EXPECT_EQ(DrawnNames(), std::vector<std::string>{"box"});

    // What it drew last is what reads back, without drawing it again.
    box->transform()->set_position({5, 0, 0});
    world.Step();
    eng::Texture2D out(1, 1);
    ASSERT_TRUE(module->ReadTexture(*target, out));
    // The 40x20 target has 2 pixels a unit, so the moved box covers x 20 to 40 and leaves pixel 5
    // blue.
    ExpectColor(out.GetPixel(5, 10), kBlue, "where the box was");
    ExpectColor(out.GetPixel(35, 10), kRed, "where the box went");
}

}  // namespace
}  // namespace rendertest
