#include <string>

#include "InteractionFixture.h"
#include "engine/core/Event.h"
#include "game/services/AreaFirebase.h"
#include "game/shell/MyCollButton.h"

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

using TouchRoutingTest = InteractionTest;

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
    EventTrace giverTrace(giver), takerTrace(taker);
    TouchFrame* router = TouchFrame::Instance();
    h.PressWorld(0, {0, 2, 0});
    h.Step(1);
    ASSERT_EQ(giver->FingerID, 0);
    EXPECT_TRUE(router->AddTouchItem_Down(taker, 0));
    router->RemoveTouchItem_Up(giver);
    EXPECT_EQ(router->fingerCount, 1);
    h.MoveWorld(0, {1, 1, 0});
    h.Step(1);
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
