#include <cmath>

#include "engine/render/TriangleClip.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {

using eng::BackendVertex;
using eng::ClipRect;
using eng::Color;

BackendVertex V(float x, float y, uint8_t alpha, float u, float v) { return {x, y, 255, 255, 255, alpha, u, v}; }

TEST(TriangleClipTest, CutsToTheRectangleAndCarriesColourAndTextureAlongTheCut) {
    const ClipRect area{0, 0, 100, 100};
    eng::BackendVertex out[eng::kMaxClippedVertices];
    struct Case {
        const char* what;
        BackendVertex triangle[3];
        int vertices;
    } cases[] = {
        {"wholly inside stays as it is", {V(10, 10, 255, 0, 0), V(90, 10, 255, 1, 0), V(10, 90, 255, 0, 1)}, 3},
        {"wholly outside is gone", {V(110, 10, 255, 0, 0), V(190, 10, 255, 1, 0), V(110, 90, 255, 0, 1)}, 0},
        {"one corner out loses it to a cut edge", {V(50, 50, 255, 0, 0), V(150, 50, 255, 1, 0), V(50, 80, 255, 0, 1)}, 4},
        {"far larger than the rectangle becomes the rectangle",
         {V(-1e6f, -1e6f, 255, 0, 0), V(1e6f, -1e6f, 255, 1, 0), V(0, 1e6f, 255, 0.5f, 1)}, 4},
    };
    for (const Case& c : cases) {
        const int n = eng::ClipTriangleToRect(c.triangle, area, out);
        ASSERT_EQ(n, c.vertices) << c.what;
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(out[i].x >= -1e-3f && out[i].x <= 100.001f && out[i].y >= -1e-3f && out[i].y <= 100.001f)
                << c.what << ": " << out[i].x << ", " << out[i].y;
        }
    }

    // Along the bottom edge from (0, 0) to (200, 0) with u from 0 to 1 and alpha from 0 to 200,
    // the cut at x = 100 lies half way.
    const BackendVertex edge[3] = {V(0, 0, 0, 0, 0), V(200, 0, 200, 1, 0), V(0, 50, 0, 0, 0.5f)};
    const int n = eng::ClipTriangleToRect(edge, area, out);
    bool found = false;
    for (int i = 0; i < n; ++i)
        if (std::abs(out[i].x - 100) < 1e-3f && std::abs(out[i].y) < 1e-3f) {
            found = true;
            EXPECT_NEAR(out[i].u, 0.5f, 1e-5f);
            EXPECT_EQ(out[i].a, 100);
        }
    EXPECT_TRUE(found);
}

class TransparentLayerTest : public RenderTest {};

// A fully transparent sprite changes no pixel, so it costs no draw call at all.
TEST_F(TransparentLayerTest, FullyTransparentSpritesSendNothingToTheBackend) {
    auto* layer = Box("layer", 0, 0, 0, Color::Black(), 1, 1);
    layer->transform()->set_localScale({10000, 10000, 1});
    const struct {
        float alpha;
        int batches;
    } cases[] = {{0, 0}, {-0.3f, 0}, {0.001f, 0}, {0.5f, 1}, {1.5f, 1}};
    for (const auto& c : cases) {
        layer->color = {0, 0, 0, c.alpha};
        world.Step();
        EXPECT_EQ(module->lastBatchCount(), c.batches) << "alpha " << c.alpha;
        EXPECT_EQ(DrawnNames(), std::vector<std::string>{"layer"}) << "still in the draw order";
    }
}

// Drawn by SDL's renderer on the offscreen video driver, 400 x 200 pixels, 20 pixels a unit.
class FarGeometryTest : public RenderTest {
protected:
    FarGeometryTest() : RenderTest(eng::RenderBackendKind::Sdl) {}
    void SetUp() override { ASSERT_TRUE(module->ok()) << module->error(); }
};

// The darkness layer's shape: a one-unit square scaled to cover the view wherever it scrolls.
TEST_F(FarGeometryTest, LayerScaledFarPastTheViewDarkensEveryPixelOfIt) {
    Box("floor", 0, 0, 0, Color(1, 0, 0, 1), 20, 10);
    // Off centre, so the cut edges are not where the square's own edges would have been.
    auto* layer = Box("layer", 37, -21, 0, Color::Black(), 1, 1);
    layer->sortingOrder = 1;
    layer->color = {1, 1, 1, 0.5f};
    layer->transform()->set_localScale({10000, 10000, 1});
    world.Step();
    eng::Texture2D frame(1, 1);
    ASSERT_TRUE(module->ReadScreen(frame));
    for (const auto& [x, y] : {std::pair{0, 0}, {399, 0}, {0, 199}, {399, 199}, {200, 100}}) {
        const Color c = frame.GetPixel(x, y);
        EXPECT_NEAR(c.r, 0.5f, 0.02f) << x << ", " << y;
        EXPECT_NEAR(c.g, 0, 0.02f) << x << ", " << y;
    }
}

}  // namespace
}  // namespace rendertest
