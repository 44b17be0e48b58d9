#include <algorithm>
#include <cmath>
#include <string>

#include "InteractionFixture.h"
#include "game/interaction/FitLeftRightPoint.h"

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
