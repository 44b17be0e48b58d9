#include <string>

#include "tests/game/support/InteractionFixture.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/interaction/AreaFirebase.h"
#include "game/interaction/MyCollButton.h"

namespace {

// Records the three touch events of an item as one string ("d", "u", "c").
struct EventTrace {
    std::string seen;
    explicit EventTrace(TouchItem* item) {
        item->MyOnTouchDown.Add([this] { seen += 'd'; });
        item->MyOnTouchUp.Add([this] { seen += 'u'; });
        item->MyOnTouchClick.Add([this] { seen += 'c'; });
    }
};

}  // namespace

// The room with a button of the engine's UI (an overlay canvas) over a 400-pixel square centred at
// screen (500, 500), which is world (-4.6, -0.4).
class TouchRoutingTest : public InteractionTest {
protected:
    static constexpr float kUnderButtonX = -4.6f, kUnderButtonY = -0.4f;
    const eng::Vector2 buttonCentre{500, 500};

    void AddButton() {
        eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
        eng::GameObject* canvas = eng::GameObject::Create("UICanvas", nullptr, true);
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
        eng::GameObject* button = eng::GameObject::Create("Panel", canvas->transform(), true);
        button->rectTransform()->set_sizeDelta({400, 400});
        button->rectTransform()->set_anchoredPosition(buttonCentre - eng::Vector2(960, 540));
        button->AddComponent<eng::Image>();
        button->AddComponent<eng::Button>();
        h.Step(1);
    }
};

// A still finger clicks; any move of the finger's world point (even one pixel) does not.
TEST_F(TouchRoutingTest, ClickOnlyWhenTheFingerStayedStill) {
    struct Case {
        float movePixels;
        const char* events;
    };
    for (const Case& c : {Case{0, "duc"}, Case{1, "du"}}) {
        SCOPED_TRACE(c.movePixels);
        Goods* item = Item("Toy" + std::to_string(c.movePixels), {2, 3, 0});
        EventTrace trace(item);
        TouchFrame* router = TouchFrame::Instance();
        const eng::Vector2 at = h.WorldToScreen({2, 3, 0});
        h.Press(0, at);
        h.Step(1);
        EXPECT_EQ(router->fingerCount, 1);
        h.Move(0, at + eng::Vector2(c.movePixels, 0));
        h.Step(1);
        h.Release(0);
        h.Step(1);
        EXPECT_EQ(trace.seen, c.events);
        EXPECT_EQ(router->fingerCount, 0);
        eng::DestroyImmediate(item->gameObject());
        h.Step(1);
    }
}

TEST(TouchRoutingBands, EdgeBandsFollowTheScreenWidthWithIntegerHalving) {
    struct Case {
        int width;
        float left, right, centre;
    };
    for (const Case& c : {Case{1080, 135, 945, 540}, Case{1081, 135, 945, 540}, Case{1920, 240, 1680, 960}}) {
        eng::testing::HarnessOptions options;
        options.width = c.width;
        eng::testing::Harness h(options);
        TouchFrame* router = eng::GameObject::Create("Router")->AddComponent<TouchFrame>();
        h.Step(1);
        EXPECT_FLOAT_EQ(router->left_Area_S, c.left) << c.width;
        EXPECT_FLOAT_EQ(router->right_Area_S, c.right) << c.width;
        EXPECT_FLOAT_EQ(router->centerX_S, c.centre) << c.width;
    }
}

// Two fingers: the second finger on an item the first holds passes on along its ray, and
// both items then follow their own finger.
TEST_F(TouchRoutingTest, SecondFingerPassesAHeldItemToTheNextAlongItsRay) {
    Goods* front = Item("Front", {0, 2, 0});
    Goods* back = Item("Back", {0, 2, 1});
    h.PressWorld(0, {0, 2, 0});
    h.Step(1);
    h.PressWorld(1, {0, 2, 0});
    h.Step(1);
    EXPECT_EQ(front->FingerID, 0);
    EXPECT_EQ(back->FingerID, 1);
    EXPECT_EQ(TouchFrame::Instance()->fingerCount, 2);
    h.MoveWorld(0, {-3, 1, 0});
    h.MoveWorld(1, {3, 1, 0});
    h.Step(1);
    EXPECT_NEAR(front->transform()->position().x, -3, 1e-3);
    EXPECT_NEAR(back->transform()->position().x, 3, 1e-3);
    EXPECT_FLOAT_EQ(front->transform()->position().z, -6);
    // A third finger on the same spot finds no free item and goes to the camera.
    h.PressWorld(2, {-3, 1, 0});
    h.Step(1);
    EXPECT_EQ(TouchFrame::Instance()->fingerCount, 2);
    h.Release(0);
    h.Release(1);
    h.Release(2);
    h.Step(1);
    EXPECT_EQ(TouchFrame::Instance()->fingerCount, 0);
}

// One finger pans the camera while another carries an item; the carried item keeps the camera out.
TEST_F(TouchRoutingTest, OneFingerPansWhileAnotherCarries) {
    Goods* item = Item("Toy", {-4, 2, 0});
    MoveCam* camera = MoveCam::Instance();
    h.PressWorld(0, {-4, 2, 0});
    h.Step(1);
    EXPECT_EQ(camera->fingerID, -1) << "a draggable item keeps its finger from the camera";
    h.Press(1, {1500, 500});
    h.Step(1);
    EXPECT_EQ(camera->fingerID, 1);
    h.Move(1, {1400, 500});
    h.Step(1);
    EXPECT_NEAR(cam->transform()->position().x, 1.0f, 1e-3) << "100 pixels left pans one unit right";
    EXPECT_EQ(item->FingerID, 0);
    h.Release(0);
    h.Release(1);
    h.Step(1);
}

TEST_F(TouchRoutingTest, HandOverKeepsTheCountAndTheNewItemFollowsFromTheNextFrame) {
    Goods* giver = Item("Spawner", {0, 2, 0});
    giver->canMove = false;
    Goods* taker = Item("Made", {5, 2, 0});
    taker->hitUI = true;  // left over from an earlier press of a pooled item
    EventTrace giverTrace(giver), takerTrace(taker);
    TouchFrame* router = TouchFrame::Instance();
    h.PressWorld(0, {0, 2, 0});
    h.Step(1);
    ASSERT_EQ(giver->FingerID, 0);
    ASSERT_EQ(MoveCam::Instance()->fingerID, 0) << "the spawner also lets the room pan";
    EXPECT_TRUE(router->AddTouchItem_Down(taker, 0));
    router->RemoveTouchItem_Up(giver);
    EXPECT_EQ(router->fingerCount, 1);
    EXPECT_EQ(MoveCam::Instance()->fingerID, -1) << "the carried item keeps the camera out";
    h.MoveWorld(0, {1, 1, 0});
    h.Step(1);
    EXPECT_NEAR(cam->transform()->position().x, 0, 1e-3) << "the room does not pan under the carried item";
    EXPECT_NEAR(taker->transform()->position().x, 1, 1e-3);
    EXPECT_NEAR(giver->transform()->position().x, 0, 1e-3);
    h.Release(0);
    h.Step(1);
    EXPECT_EQ(router->fingerCount, 0);
    EXPECT_EQ(giverTrace.seen, "du");
    EXPECT_EQ(takerTrace.seen, "du");
    EXPECT_FALSE(router->AddTouchItem_Down(taker, 0)) << "a finger that is no longer down is not handed over";
    EXPECT_EQ(taker->FingerID, -1);
}

TEST_F(TouchRoutingTest, SwitchingAllTouchOffReleasesEveryHeldItemWithoutClick) {
    Goods* a = Item("A", {-2, 2, 0});
    Goods* b = Item("B", {2, 2, 0});
    EventTrace ta(a), tb(b);
    h.PressWorld(0, {-2, 2, 0});
    h.PressWorld(1, {2, 2, 0});
    h.Step(1);
    TouchFrame::Instance()->SetAllTouchCanUse(false);
    h.Step(1);
    EXPECT_EQ(ta.seen, "du");
    EXPECT_EQ(tb.seen, "du");
    EXPECT_TRUE(TouchFrame::Instance()->pressedTouchItems.empty());
    EXPECT_EQ(TouchFrame::Instance()->fingerCount, 0);
    h.Release(0);
    h.Release(1);
    h.Step(1);
    EXPECT_EQ(ta.seen, "du");
}

// A forced release leaves the claim counted until every finger is up; then the count is zero
// again, so the camera and the tray are not locked out for good.
TEST_F(TouchRoutingTest, ForcedReleaseDoesNotLeaveTheCountRaised) {
    Goods* item = Item("Doll", {0, 2, 0});
    TouchFrame* router = TouchFrame::Instance();
    h.PressWorld(0, {0, 2, 0});
    h.Step(1);
    router->RemoveTouchItem_Up(item);
    EXPECT_EQ(router->fingerCount, 1);
    h.Release(0);
    h.Step(2);
    EXPECT_EQ(router->fingerCount, 0);
}

// An "area" lets its own ray click the collider buttons behind it, once; a second finger that
// begins in the same frame elsewhere clicks nothing.
TEST_F(TouchRoutingTest, AreaPassesOnlyItsOwnRayToButtonsBehindIt) {
    eng::GameObject* area = Child("area", {-3, 0, 0});
    area->AddComponent<eng::BoxCollider>()->set_size({2, 2, 1});
    area->AddComponent<TouchItem>();
    area->AddComponent<AreaFirebase>();
    int behind = 0, elsewhere = 0;
    for (auto [name, x, counter] : {std::tuple{"Behind", -3.0f, &behind}, std::tuple{"Elsewhere", 3.0f, &elsewhere}}) {
        eng::GameObject* go = Child(name, {x, 0, 2});
        go->AddComponent<eng::BoxCollider>()->set_size({2, 2, 1});
        go->AddComponent<MyCollButton>()->OnPressClick.Add([counter] { ++*counter; });
    }
    h.PressWorld(0, {-3, 0, 0});
    h.PressWorld(1, {3, 0, 0});
    h.Step(1);
    EXPECT_EQ(behind, 1);
    EXPECT_EQ(elsewhere, 0);
    EXPECT_EQ(area->layer, 0) << "the area is hittable again after the frame";
    EXPECT_EQ(area->GetComponent<TouchItem>()->FingerID, -1) << "an area never owns a finger";
    h.Release(0);
    h.Release(1);
    h.Step(1);
}

// Over a UI element a finger claims only items that ignore the UI; the camera refuses it too.
TEST_F(TouchRoutingTest, UiOverAnItemKeepsTheFingerFromItUnlessItIgnoresUi) {
    AddButton();
    for (bool ignoreUI : {false, true}) {
        SCOPED_TRACE(ignoreUI);
        Goods* item = Item("UnderUi", {kUnderButtonX, kUnderButtonY, 0});
        item->ignoreUI = ignoreUI;
        h.Press(0, buttonCentre);
        h.Step(1);
        EXPECT_EQ(item->FingerID, ignoreUI ? 0 : -1);
        EXPECT_EQ(item->hitUI, !ignoreUI);
        EXPECT_EQ(MoveCam::Instance()->fingerID, -1);
        h.Release(0);
        h.Step(1);
        eng::DestroyImmediate(item->gameObject());
    }
}

// A second finger landing over UI on the ray of an item the first finger carries must not mark
// that item: it keeps following its own finger.
TEST_F(TouchRoutingTest, SecondFingerOverUiLeavesTheCarriedItemFollowing) {
    AddButton();
    Goods* carried = Item("Carried", {0, 2, 0});
    h.PressWorld(0, {0, 2, 0});
    h.Step(1);
    h.MoveWorld(0, {kUnderButtonX, kUnderButtonY, 0});
    h.Step(1);
    h.Press(1, buttonCentre);
    h.Step(1);
    EXPECT_FALSE(carried->hitUI);
    h.MoveWorld(0, {3, 1, 0});
    h.Step(1);
    EXPECT_NEAR(carried->transform()->position().x, 3, 1e-3);
    h.Release(0);
    h.Release(1);
    h.Step(1);
}
