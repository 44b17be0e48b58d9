/*
 * Checks how a canvas gets its scale, size and place, and when it lays out its contents again. The
 * scaler table feeds screen sizes straight to ComputeScaleFactor, with no canvas involved; the
 * other tests use the fixture's canvas on an 800x600 screen. The tests of placement and of graphic
 * lists call UpdateCanvas by hand after changing settings, then read rects, positions and hit
 * tests. The layout test runs whole world steps instead and watches a counter component, so it
 * sees when the engine itself decides to lay out.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

using namespace eng;
using eng::uitest::UiFixture;

namespace {

struct ScalerCase {
    const char* name;
    ScaleMode mode;
    ScreenMatchMode match;
    float matchWidthOrHeight;
    Vector2 screen;
    float expected;
};

TEST(CanvasScalerTest, ScaleFactorFollowsTheScreenAsConfigured) {
    // Reference 800x600.
    const ScalerCase cases[] = {
        {"constant pixel size ignores the screen", ScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0,
         {1600, 600}, 1.5f},
        {"match width", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1600, 600}, 2},
        {"match height", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, {1600, 600}, 1},
        {"half way blends in log space", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f,
         {1600, 600}, 1.41421356f},
        {"half way on a screen twice as large", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight,
         0.5f, {1600, 1200}, 2},
        {"match beyond 1 is clamped", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 3,
         {1600, 300}, 0.5f},
        {"expand takes the smaller ratio", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {1600, 900},
         1.5f},
        {"shrink takes the larger ratio", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {1600, 900}, 2},
    };
    // One scaler serves all rows, so each row sets mode, match and weight afresh. On 1600x600 the
    // width ratio is 1600/800 = 2 and the height ratio 600/600 = 1; blending their logarithms half
    // and half gives 2^0.5 = 1.414, where a plain average would give 1.5. On 1600x300 the weight 3
    // counts as 1, leaving the height ratio 300/600 = 0.5.
    CanvasScaler scaler;
    scaler.referenceResolution = {800, 600};
    scaler.scaleFactor = 1.5f;
    for (const ScalerCase& c : cases) {
        scaler.uiScaleMode = c.mode;
        scaler.screenMatchMode = c.match;
        scaler.matchWidthOrHeight = c.matchWidthOrHeight;
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.expected, 1e-5f) << c.name;
    }
}

using CanvasTest = UiFixture;

TEST_F(CanvasTest, OverlayCanvasCoversTheScreenInScaledUnits) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {400, 300};
    canvas->UpdateCanvas(true);

    // Both ratios agree, 800/400 and 600/300, so the factor is 2 whichever side is matched, and
    // the canvas measures 400x300 of its own units.
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 2);
    const Rect& r = canvas->rectTransform()->rect();
    EXPECT_FLOAT_EQ(r.width, 400);
    EXPECT_FLOAT_EQ(r.height, 300);

    // A corner child sits at the screen's corner; screen points map back into it.
    RectTransform* corner = MakeRect("Corner", canvasObject->transform(), {0, 0}, {50, 50});
    // With anchors and pivot all at (1, 1), an offset of zero puts the child's own top right
    // corner on the canvas's, which is pixel (800, 600).
    corner->set_anchorMin({1, 1});
    corner->set_anchorMax({1, 1});
    corner->set_pivot({1, 1});
    EXPECT_NEAR(corner->position().x, 800, 1e-3f);
    EXPECT_NEAR(corner->position().y, 600, 1e-3f);
    Vector2 local;
    // The local point is measured from the pivot in canvas units: (780 - 800) / 2 = -10 and (590 -
    // 600) / 2 = -5.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*corner, {780, 590}, nullptr, local));
    EXPECT_NEAR(local.x, -10, 1e-3f);
    EXPECT_NEAR(local.y, -5, 1e-3f);
    // 50 units are 100 pixels here, so the child covers x 700 to 800 and y 500 to 600. The second
    // point misses by 10 pixels on the left.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*corner, {710, 510}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*corner, {690, 590}, nullptr));
}

TEST_F(CanvasTest, CameraCanvasStandsAtPlaneDistanceAndFillsTheView) {
    GameObject* camObject = GameObject::Create("Camera");
    camObject->transform()->set_position({3, 1, -10});
    auto* camera = camObject->AddComponent<Camera>();
    camera->orthographicSize = 3;  // 6 units tall over 600 pixels: 0.01 units a pixel
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 5;
    canvas->UpdateCanvas(true);

    // The canvas takes x and y from the camera and stands 5 units in front of it: -10 + 5 = -5.
    const Vector3 p = canvasObject->transform()->position();
    EXPECT_NEAR(p.x, 3, 1e-4f);
    EXPECT_NEAR(p.y, 1, 1e-4f);
    EXPECT_NEAR(p.z, -5, 1e-4f);
    EXPECT_NEAR(canvasObject->transform()->lossyScale().x, 0.01f, 1e-6f);
    EXPECT_EQ(canvas->eventCamera(), camera);

    // 100 pixels at 0.01 units each is 1 unit, added to the camera's x of 3. On screen the box is
    // centred on (500, 300) and covers 490 to 510 by 290 to 310.
    RectTransform* box = MakeImage("Box", nullptr, {100, 0}, {20, 20});  // centred 100 px right of centre
    EXPECT_NEAR(box->position().x, 4, 1e-4f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*box, {505, 305}, camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*box, {400, 300}, camera));
    Vector2 local;
    // The result is in the box's own units, not world units: (505, 295) less the centre (500, 300)
    // is (5, -5).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {505, 295}, camera, local));
    EXPECT_NEAR(local.x, 5, 1e-3f);
    EXPECT_NEAR(local.y, -5, 1e-3f);

    // Pointer events on it carry the camera they went through.
    auto* probe = box->gameObject()->AddComponent<uitest::PointerRecorder>();
    Down({505, 305});
    EXPECT_EQ(probe->last.pressEventCamera(), camera);
}

TEST_F(CanvasTest, GraphicThatMovedToAnotherCanvasAndDiedIsDroppedSafely) {
    RectTransform* image = MakeImage("Doll", nullptr, {0, 0}, {50, 50});
    // The order matters: this update lists the image on the first canvas, the next one follows its
    // move to the second, and only then is it destroyed. The first canvas is not updated between
    // the move and the destruction.
    canvas->UpdateCanvas(true);
    GameObject* other = GameObject::Create("Other", nullptr, true);
    auto* otherCanvas = other->AddComponent<Canvas>();
    image->SetParent(other->transform());
    otherCanvas->UpdateCanvas(true);
    DestroyImmediate(image->gameObject());
    canvas->UpdateCanvas(true);  // its old list still named the dead graphic
    EXPECT_TRUE(canvas->graphics().empty());
    EXPECT_TRUE(events->RaycastAll({400, 300}).empty());
}

// Counts the layouts it takes part in.
class LayoutCounter : public MonoBehaviour, public ILayoutElement {
public:
    // Only the horizontal call counts, so a layout that asks for vertical input as well is not
    // counted twice.
    void CalculateLayoutInputHorizontal() override { ++layouts; }
    int layouts = 0;
};

// A still canvas costs no layout; each kind of change in it brings exactly one more.
TEST_F(CanvasTest, LaysOutAgainOnlyWhenSomethingInItChanged) {
    RectTransform* row = MakeRect("Row", canvasObject->transform(), {0, 0}, {400, 100});
    row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    RectTransform* a = MakeRect("A", row, {0, 0}, {50, 50});
    RectTransform* b = MakeRect("B", row, {0, 0}, {50, 50});
    // The counter sits on A while the changes below touch the row, its other children or the
    // screen, so a rise shows that the layout reached an untouched sibling.
    auto* counter = a->gameObject()->AddComponent<LayoutCounter>();
    auto* label = b->gameObject()->AddComponent<Text>();
    // These steps let the layouts caused by building the row finish before the baseline is taken.
    for (int i = 0; i < 5; ++i) world.Step();
    const int settled = counter->layouts;
    for (int i = 0; i < 5; ++i) world.Step();
    EXPECT_EQ(counter->layouts, settled) << "nothing changed";

    // Filled by the "added" row and destroyed by the next one. The table depends on its order in
    // the same way where B is shut and then opened.
    GameObject* extra = nullptr;
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a text", [&] { label->set_text("longer words"); }},
        {"a size", [&] { row->set_sizeDelta({300, 100}); }},
        {"a place", [&] { row->set_anchoredPosition({10, 0}); }},
        {"an object shut", [&] { b->gameObject()->SetActive(false); }},
        {"an object opened", [&] { b->gameObject()->SetActive(true); }},
        {"a component disabled", [&] { label->set_enabled(false); }},
        {"an object added", [&] { extra = MakeRect("C", row, {0, 0}, {20, 20})->gameObject(); }},
        {"an object gone", [&] { DestroyImmediate(extra); }},
        {"the screen", [&] { Screen::SetSize(1024, 768); }},
    };
    for (const auto& c : changes) {
        const int before = counter->layouts;
        c.make();
        world.Step();
        EXPECT_GT(counter->layouts, before) << c.change;
        const int after = counter->layouts;
        for (int i = 0; i < 3; ++i) world.Step();
        // The change must show in the first step; the three after it may bring one more layout at
        // most, so a layout that keeps triggering itself fails here.
        EXPECT_LE(counter->layouts, after + 1) << c.change << ": settles again";
    }
    // The size is set through a static call, so it is put back to the one the other tests' numbers
    // rest on.
    Screen::SetSize(800, 600);
}

}  // namespace
