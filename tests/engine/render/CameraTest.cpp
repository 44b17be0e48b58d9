/*
 * Checks the camera's conversions between world, screen and viewport, its choice of main camera,
 * and which objects fall in its depth range. The conversion cases run through one parameterised
 * test that goes both ways and through viewport coordinates, so the functions must agree with each
 * other as well as with the table. Screen points count pixels from the bottom left, while
 * ScreenRectOf counts from the top left.
 */
#include "tests/engine/render/RenderFixture.h"
#include "engine/testing/TestName.h"

namespace rendertest {
namespace {

using eng::Vector3;

// The viewport is given in fractions of the screen. The z of a screen point is the distance in
// front of the camera: with the camera at -10, a point at z 3 has depth 13.
struct ConversionCase {
    std::string what;
    Vector3 cameraPosition;
    float cameraRotationZ;
    Vector3 cameraScale;
    eng::Rect viewport;
    Vector3 world;
    Vector3 screen;
    friend void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.what; }
};

class CameraConversionTest : public RenderTest, public ::testing::WithParamInterface<ConversionCase> {};

void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

// In the turned case the camera's right is world up, so (0, 5) lands 5 * 20 = 100 pixels right of
// the centre, at x 300. The right half viewport covers pixels 200 to 400 with its centre at 300,
// so 5 units to the right reach 400. The clipped viewport keeps pixels 0 to 200, which puts its
// centre at 100.
TEST_P(CameraConversionTest, WorldScreenAndViewportAgree) {
    const ConversionCase& c = GetParam();
    cameraObject->transform()->set_position(c.cameraPosition);
    cameraObject->transform()->set_eulerAngles({0, 0, c.cameraRotationZ});
    cameraObject->transform()->set_localScale(c.cameraScale);
    camera->rect = c.viewport;
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, c.what + ": world to screen");
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, c.what + ": screen to world");
    const Vector3 viewport = camera->WorldToViewportPoint(c.world);
    ExpectNear(camera->ViewportToScreenPoint(viewport), c.screen, c.what + ": viewport to screen");
    ExpectNear(camera->ViewportToWorldPoint(camera->ScreenToViewportPoint(c.screen)), c.world, c.what + ": via viewport");
}

// Screen 400x200, orthographic size 5: 20 pixels a unit, 20 x 10 units visible.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraConversionTest,
    ::testing::Values(
        ConversionCase{"centre", {0, 0, -10}, 0, {1, 1, 1}, {0, 0, 1, 1}, {0, 0, 0}, {200, 100, 10}},
        ConversionCase{"top right corner", {0, 0, -10}, 0, {1, 1, 1}, {0, 0, 1, 1}, {10, 5, 0}, {400, 200, 10}},
        ConversionCase{"bottom left, deeper", {0, 0, -10}, 0, {1, 1, 1}, {0, 0, 1, 1}, {-10, -5, 3}, {0, 0, 13}},
        ConversionCase{"moved camera", {2, 1, -10}, 0, {1, 1, 1}, {0, 0, 1, 1}, {2, 1, 0}, {200, 100, 10}},
        ConversionCase{"turned camera", {0, 0, -10}, 90, {1, 1, 1}, {0, 0, 1, 1}, {0, 5, 0}, {300, 100, 10}},
        ConversionCase{"scale does not zoom", {0, 0, -10}, 0, {3, 3, 3}, {0, 0, 1, 1}, {10, 5, 0}, {400, 200, 10}},
        ConversionCase{"right half viewport", {0, 0, -10}, 0, {1, 1, 1}, {0.5f, 0, 0.5f, 1}, {5, 0, 0}, {400, 100, 10}},
        ConversionCase{"viewport clipped to the screen", {0, 0, -10}, 0, {1, 1, 1}, {-0.5f, 0, 1, 1}, {0, 0, 0},
                       {100, 100, 10}}),
    [](const auto& info) { return eng::testing::TestName(info.param.what); });

class CameraTest : public RenderTest {};

TEST_F(CameraTest, PixelRectIsClippedToTheScreen) {
    // Unclipped this spans x -200 to 200 and y 50 to 450 in pixels. Cutting it to the 400x200
    // screen leaves 200 by 150, and the aspect follows the clipped size.
    camera->rect = {-0.5f, 0.25f, 1, 2};
    const eng::Rect r = camera->pixelRect();
    EXPECT_EQ(r, (eng::Rect{0, 50, 200, 150}));
    EXPECT_FLOAT_EQ(camera->aspect(), 200.0f / 150.0f);
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAlongForward) {
    // 100 pixels right of the centre and 50 above it are 5 and 2.5 units at 20 pixels a unit.
    const eng::Ray ray = camera->ScreenPointToRay({300, 150, 0});
    ExpectNear(ray.origin, {5, 2.5f, -10 + camera->nearClipPlane}, "origin");
    ExpectNear(ray.direction, {0, 0, 1}, "direction");
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(eng::Camera::main(), camera);
    auto* other = eng::GameObject::Create("Other");
    auto* second = other->AddComponent<eng::Camera>();
    EXPECT_EQ(eng::Camera::main(), camera);
    camera->set_enabled(false);
    // The second camera is enabled but has no tag yet, so it does not step in for the disabled
    // one.
    EXPECT_EQ(eng::Camera::main(), nullptr);
    other->tag = "MainCamera";
    EXPECT_EQ(eng::Camera::main(), second);
    // The disabled camera is left out of the list too.
    EXPECT_EQ(eng::Camera::allCameras().size(), 1u);
}

TEST_F(CameraTest, ObjectsOutsideTheDepthRangeAreNotDrawn) {
    Box("behind", 0, 0, -20, eng::Color::White());
    Box("tooFar", 0, 0, 2000, eng::Color::White());
    Box("seen", 0, 0, 0, eng::Color::White());
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"seen"}));
}

TEST_F(CameraTest, ScreenRectOfUsesTopLeftPixels) {
    // 2 x 1 units centred at (5, 2.5): x 180..220 px from the centre 300; y 125..175 bottom-up.
    Box("thing", 5, 2.5f, 0, eng::Color::White(), 2, 1);
    eng::Rect r;
    ASSERT_TRUE(eng::ScreenRectOf(*eng::GameObject::Find("thing"), r));
    // The centre is at x 200 + 5 * 20 = 300 and the box is 40 pixels wide, so its left edge is at
    // 280. Its top edge is 160 pixels from the bottom, which is 40 from the top.
    EXPECT_NEAR(r.x, 280, 1e-3);
    EXPECT_NEAR(r.y, 200 - 160, 1e-3);
    EXPECT_NEAR(r.width, 40, 1e-3);
    EXPECT_NEAR(r.height, 20, 1e-3);
    // The camera's object has nothing to draw, so there is no rectangle to report.
    EXPECT_FALSE(eng::ScreenRectOf(*cameraObject, r));
}

}  // namespace
}  // namespace rendertest
