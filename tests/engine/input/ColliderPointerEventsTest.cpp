/*
 * Checks how pointer input turns into mouse callbacks on objects with colliders. A test queues
 * events on the input module, then Frame() steps the world once and returns what the Recorder
 * components wrote, so the order of callbacks is compared too. Within a frame the press, drag,
 * click and release callbacks come first, then Exit, then Enter. The pressed object is remembered
 * until the release, apart from the object under the pointer, and both carry over from frame to
 * frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

using eng::Vector2;
using eng::Vector3;
using Log = std::vector<std::string>;

// Writes "<object> <callback>" for each pointer callback it hears.
class Recorder : public eng::MonoBehaviour {
public:
    explicit Recorder(Log* log) : log_(log) {}
    void OnMouseDown() override { Note("Down"); }
    void OnMouseUp() override { Note("Up"); }
    void OnMouseUpAsButton() override { Note("Click"); }
    void OnMouseDrag() override { Note("Drag"); }
    void OnMouseEnter() override { Note("Enter"); }
    void OnMouseExit() override { Note("Exit"); }

private:
    void Note(const char* what) { log_->push_back(gameObject()->name() + " " + what); }
    Log* log_;
};

class DestroysOnPress : public eng::MonoBehaviour {
public:
    void OnMouseDown() override { eng::DestroyImmediate(gameObject()); }
};

class DestroysOnClick : public eng::MonoBehaviour {
public:
    void OnMouseUpAsButton() override { eng::DestroyImmediate(gameObject()); }
};

class Throws : public eng::MonoBehaviour {
public:
    void OnMouseDown() override { throw std::runtime_error("broken prop"); }
};

// A 1000x500 screen under an orthographic camera of size 5 at z = -10: 50 pixels a unit, the
// world origin at the screen's centre.
class ColliderPointerEventsTest : public ::testing::Test {
protected:
    ColliderPointerEventsTest() {
        eng::Screen::SetSize(1000, 500);
        camera = MakeCamera("Main", 0);
    }

    eng::Camera* MakeCamera(const char* name, float depth) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->set_position({0, 0, -10});
        auto* cam = go->AddComponent<eng::Camera>();
        cam->orthographicSize = 5;
        cam->depth = depth;
        return cam;
    }

    eng::GameObject* Box(const char* name, const Vector3& position, int layer = 0) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->layer = layer;
        go->transform()->set_position(position);
        go->AddComponent<eng::BoxCollider>()->set_size({1, 1, 1});
        go->AddComponent<Recorder>(&log);
        return go;
    }

    // Ten units of height over 500 pixels give 50 pixels a unit, so (4, 0) becomes (700, 250).
    // This holds for the main camera, not for one with a viewport of its own.
    static Vector2 ScreenOf(float x, float y) { return {500 + 50 * x, 250 + 50 * y}; }

    // Runs one frame and returns the callbacks heard in it.
    Log Frame() {
        // Cleared first, so a result holds this frame's callbacks alone.
        log.clear();
        world.Step();
        return log;
    }

    eng::World world;
    // Members are initialised in the order declared, so world has to stay above the module that is
    // added to it.
    eng::InputModule* input = world.AddModule(std::make_unique<eng::InputModule>());
    eng::Camera* camera = nullptr;
    Log log;
};

TEST_F(ColliderPointerEventsTest, PressGoesToTheNearestAndReleaseToThePressedOneWherever) {
    Box("Back", {0, 0, 0});
    Box("Front", {0, 0, -1});
    Box("Other", {4, 0, 0});
    input->InjectDown(0, ScreenOf(0, 0));
    EXPECT_EQ(Frame(), (Log{"Front Down", "Front Enter"}));
    input->InjectMove(0, ScreenOf(4, 0));
    // The pressed object keeps the drag while the hover moves on: Front is dragged and left, and
    // Other is entered without a press.
    EXPECT_EQ(Frame(), (Log{"Front Drag", "Front Exit", "Other Enter"}));
    input->InjectUp(0);
    // The pointer is over Other by now, so Front gets its Up without a Click.
    EXPECT_EQ(Frame(), (Log{"Front Up"}));
    EXPECT_EQ(Frame(), Log{});
}

TEST_F(ColliderPointerEventsTest, ReleaseOverThePressedObjectClicksItAndDragRunsEveryHeldFrame) {
    Box("Button", {0, 0, 0});
    input->InjectDown(0, ScreenOf(0.2f, 0));
    EXPECT_EQ(Frame(), (Log{"Button Down", "Button Enter"}));
    // No event was queued: holding still is enough for a drag.
    EXPECT_EQ(Frame(), (Log{"Button Drag"}));
    input->InjectMove(0, ScreenOf(3, 0));
    EXPECT_EQ(Frame(), (Log{"Button Drag", "Button Exit"}));
    input->InjectMove(0, ScreenOf(-0.2f, 0));
    EXPECT_EQ(Frame(), (Log{"Button Drag", "Button Enter"}));
    input->InjectUp(0);
    EXPECT_EQ(Frame(), (Log{"Button Click", "Button Up"}));
    // A press on nothing followed by a release over the button is no click.
    input->InjectDown(0, ScreenOf(3, 3));
    EXPECT_EQ(Frame(), (Log{"Button Exit"}));
    input->InjectMove(0, ScreenOf(0, 0));
    EXPECT_EQ(Frame(), (Log{"Button Enter"}));
    // The release is over the button, but no object was remembered as pressed, so neither Click
    // nor Up follows.
    input->InjectUp(0);
    EXPECT_EQ(Frame(), Log{});
}

TEST_F(ColliderPointerEventsTest, CanceledPressAndOtherFingersNeverClick) {
    Box("Button", {0, 0, 0});
    // Finger 1 does not drive these callbacks; it does not even cause an Enter.
    input->InjectDown(1, ScreenOf(0, 0));
    EXPECT_EQ(Frame(), Log{});
    input->InjectDown(0, ScreenOf(0, 0));
    Frame();
    // The pointer is still over the button, so it is the cancel alone that keeps this from being a
    // click.
    input->InjectCancel(0);
    EXPECT_EQ(Frame(), (Log{"Button Up"}));
}

TEST_F(ColliderPointerEventsTest, IgnoreRaycastLayerAndCulledLayersAreNeverPicked) {
    Box("Behind", {0, 0, 0});
    Box("IgnoreRaycast", {0, 0, -1}, eng::kIgnoreRaycastLayer);
    Box("Unseen", {0, 0, -2}, 9);
    // Three boxes lie in line and the two nearer ones must be passed over: Unseen because this
    // camera does not show layer 9, IgnoreRaycast because of its own layer.
    camera->cullingMask = ~(1 << 9);
    input->InjectDown(0, ScreenOf(0, 0));
    EXPECT_EQ(Frame(), (Log{"Behind Down", "Behind Enter"}));
}

TEST_F(ColliderPointerEventsTest, CamerasAreAskedNearestFirst) {
    // The world camera sees layer 0; a camera drawn over the left half of the screen sees layer 8.
    // Both show 50 pixels a unit: screen (250, 250) is world x -5 for the first, x 0 for the second.
    camera->cullingMask = 1 << 0;
    eng::Camera* top = MakeCamera("Top", 5);
    top->cullingMask = 1 << 8;
    top->rect = {0, 0, 0.5f, 1};
    Box("World", {-5, 0, -5});
    Box("Overlay", {0, 0, 5}, 8);
    Box("WorldRight", {5, 0, 0});
    // Nearer than WorldRight and at the same place on the main camera's screen, but that camera
    // does not see layer 8.
    Box("OverlayRight", {5, 0, -5}, 8);
    // The top camera answers first although its box is farther.
    input->InjectDown(0, {250, 250});
    EXPECT_EQ(Frame(), (Log{"Overlay Down", "Overlay Enter"}));
    input->InjectUp(0);
    Frame();
    // Outside its viewport the next camera answers, and sees only its own layers.
    input->InjectDown(0, {750, 250});
    EXPECT_EQ(Frame(), (Log{"WorldRight Down", "Overlay Exit", "WorldRight Enter"}));
}

TEST_F(ColliderPointerEventsTest, TwoDimensionalCollidersCompeteByDepth) {
    world.AddModule(std::make_unique<eng::Physics2DModule>());
    Box("Box3D", {0, 0, 0});
    eng::GameObject* flat = eng::GameObject::Create("Flat");
    flat->transform()->set_position({0, 0, -3});
    flat->AddComponent<eng::BoxCollider2D>()->set_size({2, 2});
    flat->AddComponent<Recorder>(&log);
    input->InjectDown(0, ScreenOf(0.5f, 0.5f));
    EXPECT_EQ(Frame(), (Log{"Flat Down", "Flat Enter"}));
    input->InjectUp(0);
    Frame();
    // Flat goes from z -3, in front of the box, to z 3, behind it, so the next press must reach
    // the box.
    flat->transform()->set_position({0, 0, 3});
    input->InjectDown(0, ScreenOf(0.2f, 0.2f));
    EXPECT_EQ(Frame(), (Log{"Box3D Down", "Flat Exit", "Box3D Enter"}));
}

TEST_F(ColliderPointerEventsTest, EveryBehaviourOfTheObjectHearsEvenDisabledOnesAndFaultsAreLogged) {
    eng::LogCapture capture;
    eng::GameObject* go = Box("Prop", {0, 0, 0});
    // Added between the two recorders, so the second "Prop Down" shows that the exception did not
    // stop the delivery.
    go->AddComponent<Throws>();
    go->AddComponent<Recorder>(&log)->set_enabled(false);
    input->InjectDown(0, ScreenOf(0, 0));
    EXPECT_EQ(Frame(), (Log{"Prop Down", "Prop Down", "Prop Enter", "Prop Enter"}));
    EXPECT_TRUE(capture.Contains(eng::LogType::Error, "broken prop"));
}

TEST_F(ColliderPointerEventsTest, AnObjectDestroyedByItsOwnCallbackGetsNothingMore) {
    eng::GameObject* balloon = Box("Balloon", {0, 0, 0});
    balloon->AddComponent<DestroysOnPress>();
    // Callbacks run in the order the components were added: the first recorder hears Down, the
    // object is destroyed, and this recorder hears nothing. No Enter follows either.
    balloon->AddComponent<Recorder>(&log);
    input->InjectDown(0, ScreenOf(0, 0));
    EXPECT_EQ(Frame(), (Log{"Balloon Down"}));
    input->InjectUp(0);
    EXPECT_EQ(Frame(), Log{});

    Box("Bubble", {0, 0, 0})->AddComponent<DestroysOnClick>();
    input->InjectDown(0, ScreenOf(0, 0));
    EXPECT_EQ(Frame(), (Log{"Bubble Down", "Bubble Enter"}));
    input->InjectUp(0);
    // Click comes before Up, so an object destroyed in its click misses the Up.
    EXPECT_EQ(Frame(), (Log{"Bubble Click"}));
    EXPECT_EQ(Frame(), Log{});
}

}  // namespace
