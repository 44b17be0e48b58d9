#include <algorithm>
#include <cmath>
#include <string>

#include "tests/game/support/InteractionFixture.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/FitLeftRightPoint.h"
#include "game/interaction/MoveBg.h"
#include "game/interaction/DontDestory.h"

using CameraTest = InteractionTest;

namespace {
constexpr float kHalfW = 9.6f;
constexpr float kLeftStop = -20 + kHalfW;  // -10.4
}  // namespace

// Pushed past the left bound the camera slows (0.1 / (d + 1)) and stops 1 beyond; let go, it
// springs back in 0.2 s and does not fling.
TEST_F(CameraTest, RubberBandAtTheBoundThenSpringBack) {
    cam->transform()->set_position({kLeftStop, 0, -10});
    MoveCam* mc = MoveCam::Instance();
    h.Press(0, {500, 500});
    h.Step(1);
    ASSERT_EQ(mc->fingerID, 0);
    h.Move(0, {550, 500});
    h.Step(1);
    EXPECT_NEAR(cam->transform()->position().x, kLeftStop - 0.5f, 1e-3);
    EXPECT_NEAR(mc->moveScale, 0.1f / (0.5f + 1), 1e-5);
    for (int i = 2; i < 40; ++i) {
        h.Move(0, {500 + 50.0f * i, 500});
        h.Step(1);
        EXPECT_GE(cam->transform()->position().x, kLeftStop - 1 - 1e-4);
    }
    h.Release(0);
    h.Step(1);
    EXPECT_NEAR(mc->camTween.Duration(), 0.2f, 1e-5);
    h.Advance(0.5f);
    EXPECT_NEAR(cam->transform()->position().x, kLeftStop, 1e-4);
    EXPECT_FLOAT_EQ(mc->moveScale, 1);
}

// A fling carries the last frame's movement eight times further, at 20 units a second; a finger
// that stopped before it was lifted flings nothing.
TEST_F(CameraTest, FlingFromTheLastFrameMovement) {
    struct Case {
        bool stillBeforeRelease;
        float expectedX;
    };
    for (const Case& c : {Case{false, 0.6f + 1.6f}, Case{true, 0.6f}}) {
        SCOPED_TRACE(c.stillBeforeRelease);
        cam->transform()->set_position({0, 0, -10});
        h.Press(0, {1000, 500});
        h.Step(1);
        for (int i = 1; i <= 3; ++i) {
            h.Move(0, {1000 - 20.0f * i, 500});
            h.Step(1);
        }
        if (c.stillBeforeRelease) h.Step(1);
        h.Release(0);
        h.Step(1);
        h.Advance(0.5f);
        EXPECT_NEAR(cam->transform()->position().x, c.expectedX, 1e-3);
    }
}

TEST_F(CameraTest, FlingNeverEndsBeyondABound) {
    cam->transform()->set_position({10, 0, -10});
    h.Press(0, {1000, 500});
    h.Step(1);
    h.Move(0, {900, 500});
    h.Step(1);
    h.Release(0);
    h.Step(1);
    h.Advance(1);
    EXPECT_NEAR(cam->transform()->position().x, 20 - kHalfW, 1e-4);
}

// An item dragged into the right eighth scrolls the camera each frame by the depth into the
// band over the centre plus 0.1, up to the right bound.
TEST_F(CameraTest, EdgeScrollWhileCarrying) {
    Goods* g = Item("Kite", {0, 0, 0});
    h.Step(1);
    h.PressWorld(0, {0, 0, 0});
    h.Step(1);
    h.Move(0, {1800, 540});
    h.Step(1);
    const float before = cam->transform()->position().x;
    h.Step(1);
    EXPECT_NEAR(cam->transform()->position().x - before, (1800.0f - 1680) / 960 + 0.1f, 1e-3);
    h.Step(120);
    EXPECT_NEAR(cam->transform()->position().x, 20 - kHalfW, 1e-4);
    h.Release(0);
    h.Step(1);
    EXPECT_FALSE(g->GetDragMoveCam()->canMove);
}

TEST_F(CameraTest, PathHeightOutsideAndAlongThePath) {
    eng::GameObject* path = Child("CamPath", {0, 0, 0});
    for (eng::Vector3 p : {eng::Vector3{-10, 0, 0}, eng::Vector3{0, 2, 0}, eng::Vector3{10, 1, 0}}) Child("P", p, path);
    MoveCam* mc = MoveCam::Instance();
    mc->set_camPath_Tf(path->transform());
    struct Case {
        float x, y;
    };
    for (const Case& c : {Case{-15, 0}, Case{-10, 0}, Case{-5, 1}, Case{5, 1.5f}, Case{10, 1}, Case{15, 1}})
        EXPECT_NEAR(mc->GetYPosInLine(c.x), c.y, 1e-5) << c.x;
    cam->transform()->set_position({0, 0.7f, -10});
    mc->set_camPath_Tf(Child("EmptyPath", {0, 0, 0})->transform());
    EXPECT_FLOAT_EQ(mc->GetYPosInLine(3), 0.7f) << "no points: the camera's own height";
}

TEST_F(CameraTest, NarrowSceneGetsScreenWideBoundsAndASmallRubberBand) {
    eng::GameObject* narrow = eng::GameObject::Create("Narrow");
    narrow->SetActive(false);
    eng::GameObject::Create("Left", narrow->transform())->transform()->set_position({-1, 0, 0});
    eng::GameObject::Create("Right", narrow->transform())->transform()->set_position({2, -3, 0});
    FitLeftRightPoint* fit = narrow->AddComponent<FitLeftRightPoint>();
    narrow->SetActive(true);
    h.Step(1);
    EXPECT_FLOAT_EQ(narrow->transform()->Find("Left")->position().x, -kHalfW);
    EXPECT_FLOAT_EQ(narrow->transform()->Find("Right")->position().x, kHalfW);
    EXPECT_FLOAT_EQ(narrow->transform()->Find("Right")->position().y, -3);
    EXPECT_FLOAT_EQ(fit->camSmothDis, 0.1f);
    EXPECT_FLOAT_EQ(MoveCam::Instance()->smothDis, 0.1f);
    narrow->SetActive(false);
    EXPECT_FLOAT_EQ(MoveCam::Instance()->smothDis, 1);
}

TEST_F(CameraTest, SceneWithoutLeftBoundNeverPans) {
    MoveCam* mc = MoveCam::Instance();
    EXPECT_TRUE(mc->canUse) << "the arrival allowed panning";
    eng::DestroyImmediate(room->transform()->Find("Left")->gameObject());
    mc->SetCanUse(false);
    mc->SetCanUse(true);
    EXPECT_FALSE(mc->canUse);
}

// A new finger takes the camera from the panning one only while no finger holds an item (a
// claim by a non-draggable item counts, as it is made before the camera is asked).
TEST_F(CameraTest, SecondFingerTakesTheCameraOverOnlyWhileNothingIsHeld) {
    enum class Second { EmptySpace, EmptySpaceWhileCarrying, NonDraggableItem };
    struct Case {
        Second second;
        int pansAfter;
    };
    const eng::Vector2 sky0{1500, 900}, sky1{400, 900};
    for (const Case& c : {Case{Second::EmptySpace, 1}, Case{Second::EmptySpaceWhileCarrying, 0},
                          Case{Second::NonDraggableItem, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.second));
        cam->transform()->set_position({0, 0, -10});
        Goods* carried = Item("Carried", {-6, -3, 0});
        Goods* fixed = Item("Fixed", {-4, 3.6f, 0});
        fixed->canMove = false;
        if (c.second == Second::EmptySpaceWhileCarrying) h.PressWorld(2, {-6, -3, 0});
        h.Press(0, sky0);
        h.Step(1);
        h.Move(0, sky0 - eng::Vector2(100, 0));
        h.Step(1);
        ASSERT_NEAR(cam->transform()->position().x, 1, 1e-3);
        const eng::Vector2 second = c.second == Second::NonDraggableItem ? h.WorldToScreen({-4, 3.6f, 0}) : sky1;
        h.Press(1, second);
        h.Step(1);
        EXPECT_EQ(MoveCam::Instance()->fingerID, c.pansAfter);
        // Finger 0 moves one unit's worth, finger 1 two: the camera shows which one pans, and a
        // taken-over camera starts from the new finger's own point (no jump).
        h.Move(0, sky0 - eng::Vector2(200, 0));
        h.Move(1, second - eng::Vector2(200, 0));
        h.Step(1);
        EXPECT_NEAR(cam->transform()->position().x, c.pansAfter == 1 ? 3 : 2, 1e-3);
        // The finger that lost the camera ends without releasing it.
        h.Release(0);
        h.Step(1);
        EXPECT_EQ(MoveCam::Instance()->fingerID, c.pansAfter == 1 ? 1 : -1);
        h.Release(1);
        if (c.second == Second::EmptySpaceWhileCarrying) h.Release(2);
        h.Step(1);
        EXPECT_EQ(MoveCam::Instance()->fingerID, -1);
        eng::DestroyImmediate(carried->gameObject());
        eng::DestroyImmediate(fixed->gameObject());
        h.Advance(1);  // let the fling end before the next case
    }
}

// A parallax layer follows the camera by a fifth, against it, from its own scene's CloseLoading
// until that scene is left; another scene's CloseLoading does not start it.
TEST_F(CameraTest, ParallaxLayerFollowsTheCameraWhileItsSceneIsShown) {
    struct Case {
        bool justX;
        float yAfter;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 1 - 2 * 0.2f}}) {
        SCOPED_TRACE(c.justX);
        cam->transform()->set_position({0, 0, -10});
        eng::GameObject* layer = Child("Layer", {2, 1, 0});
        MoveBg* bg = layer->AddComponent<MoveBg>();
        bg->justX = c.justX;
        h.Step(1);
        MyEvent* hub = MyEvent::Instance();
        hub->CloseLoading.Invoke(SceneNameType::Keting);
        cam->transform()->set_position({5, 2, -10});
        h.Step(1);
        EXPECT_FLOAT_EQ(layer->transform()->position().x, 2) << "not its scene";
        cam->transform()->set_position({0, 0, -10});
        hub->CloseLoading.Invoke(SceneNameType::FoodTest);
        cam->transform()->set_position({5, 2, -10});
        h.Step(1);
        EXPECT_NEAR(layer->transform()->position().x, 2 - 5 * 0.2f, 1e-5);
        EXPECT_NEAR(layer->transform()->position().y, c.yAfter, 1e-5);
        DontDestory::Instance()->lastSceneName = SceneNameType::FoodTest;
        hub->GetMyData.Invoke();
        cam->transform()->set_position({10, 2, -10});
        h.Step(1);
        EXPECT_NEAR(layer->transform()->position().x, 1, 1e-5) << "its scene is being left";
        eng::DestroyImmediate(layer);
    }
}
