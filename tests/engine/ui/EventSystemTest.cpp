/*
 * Drives the UI event system with pointers and compares the events that come out, and their order.
 * The fixture's Down, Held, Up and Frame feed it pointer states; recorder components add lines
 * such as "A.Down" to a shared log, which Take reads and empties, or keep the last event's data. A
 * pointer's state carries over from one call to the next, so a release means something only after
 * its press. The last test injects touches into the input and steps the world instead, covering
 * the path from input to button.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "UiFixture.h"
#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"

using namespace eng;
using namespace eng::uitest;

namespace {

using Log = std::vector<std::string>;

class EventSystemTest : public UiFixture {
protected:
    // Screen point of a canvas point (the canvas is centred on the 800x600 screen).
    static Vector2 At(float x, float y) { return {400 + x, 300 + y}; }
    // Emptying the shared log as it is read means each expectation sees only the events since the
    // previous Take.
    static Log Take() {
        Log out = EventLog::lines();
        EventLog::lines().clear();
        return out;
    }
};

TEST_F(EventSystemTest, TapGoesToTheNearestHandlerUpTheHierarchy) {
    RectTransform* button = MakeImage("Button", nullptr, {0, 0}, {100, 100});
    button->gameObject()->AddComponent<PointerRecorder>();
    MakeImage("Label", button, {0, 0}, {50, 50});  // on top, no handlers

    Down(At(10, 10));
    Up(At(10, 10));
    // Exit closes the list because a lifted pointer no longer hovers over anything, even though it
    // was released inside the button.
    EXPECT_EQ(Take(), (Log{"Button.Enter", "Button.Down", "Button.Up", "Button.Click", "Button.Exit"}));
}

TEST_F(EventSystemTest, ReleaseGoesToThePressedElementAndClicksOnlyOverIt) {
    MakeImage("A", nullptr, {-100, 0}, {100, 100})->gameObject()->AddComponent<PointerRecorder>();
    MakeImage("B", nullptr, {100, 0}, {100, 100})->gameObject()->AddComponent<PointerRecorder>();

    Down(At(-100, 0));
    Held(At(100, 0));
    Up(At(100, 0));
    // A spans x -150 to -50 and B 50 to 150. Hovering follows the pointer, so B gets Enter and
    // Exit, but Up belongs to A, which took the press. Press and release lie over different
    // elements, so neither is clicked.
    EXPECT_EQ(Take(), (Log{"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.Up", "B.Exit"}));

    // A pointer that vanishes without an up is released without a click.
    Down(At(-100, 0));
    // The frame lists no pointers at all, so the pressed one has vanished. A gets Up and Exit to
    // end its pressed and hovered states, but no Click, although the pointer was last seen over
    // it.
    Frame({});
    EXPECT_EQ(Take(), (Log{"A.Enter", "A.Down", "A.Up", "A.Exit"}));
}

TEST_F(EventSystemTest, DragStartsAtTheThresholdAndBubblesToTheScrollView) {
    RectTransform* scroll = MakeImage("Scroll", nullptr, {0, 0}, {400, 200});
    scroll->gameObject()->AddComponent<DragRecorder>();
    MakeImage("Item", scroll, {0, 0}, {100, 100})->gameObject()->AddComponent<PointerRecorder>();

    // Enter goes to the element and its ancestor alike, while Down stops at the nearest handler,
    // which is Item.
    Down(At(0, 0));
    EXPECT_EQ(Take(), (Log{"Item.Enter", "Scroll.Enter", "Item.Down"}));
    Held(At(6, 7));  // 9.2 px from the press
    EXPECT_EQ(Take(), Log{});
    // sqrt(36 + 64) is exactly 10, so reaching the threshold is enough to start the drag. Item
    // then gets its Up in the same frame, between BeginDrag and the first Drag.
    Held(At(6, 8));  // 10 px
    EXPECT_EQ(Take(), (Log{"Scroll.BeginDrag", "Item.Up", "Scroll.Drag"})) << "the drag takes the press away";
    Held(At(6, 8));
    EXPECT_EQ(Take(), Log{}) << "no drag event while the pointer stands still";
    // Item spans -50 to 50, so the pointer is still over it at x 30 and its Exit waits for the
    // release. Drop comes before EndDrag.
    Held(At(30, 8));
    Up(At(30, 8));
    EXPECT_EQ(Take(), (Log{"Scroll.Drag", "Scroll.Drop", "Scroll.EndDrag", "Item.Exit", "Scroll.Exit"}))
        << "no click after a drag";
}

TEST_F(EventSystemTest, PointerEventDataCarriesPressAndCurrentPositions) {
    auto* target = MakeImage("Target", nullptr, {0, 0}, {300, 300})->gameObject()->AddComponent<DragRecorder>();
    Down(At(0, 0), 3);
    // A move of 20 pixels is past the drag threshold, which sets dragging. The delta is the step
    // since the previous frame, here the whole way from the press.
    Held(At(20, 0), 3);
    const PointerEventData& e = target->last;
    EXPECT_EQ(e.pointerId, 3);
    EXPECT_EQ(e.position, At(20, 0));
    EXPECT_EQ(e.pressPosition, At(0, 0));
    EXPECT_EQ(e.delta, Vector2(20, 0));
    EXPECT_EQ(e.pressEventCamera(), nullptr) << "overlay canvases have no camera";
    EXPECT_TRUE(e.dragging);
}

TEST_F(EventSystemTest, RaycastAllListsEveryElementUnderThePointNearestFirst) {
    MakeImage("Back", nullptr, {0, 0}, {200, 200});
    RectTransform* front = MakeImage("Front", nullptr, {0, 0}, {100, 100});
    MakeImage("FrontChild", front, {0, 0}, {20, 20});
    MakeImage("Elsewhere", nullptr, {300, 0}, {50, 50});
    MakeImage("NotATarget", nullptr, {0, 0}, {100, 100})->gameObject()->GetComponent<Image>()->raycastTarget = false;
    MakeImage("Inactive", nullptr, {0, 0}, {100, 100})->gameObject()->SetActive(false);
    // Zero scale gives a transform without an inverse, so no screen point can be mapped back into
    // the image. Placed 300 units to the right, it must not turn up at the centre.
    MakeImage("ShrunkAway", nullptr, {300, 0}, {100, 100})->set_localScale({0, 0, 1});
    // Clipped by its mask: the point lies in the image but outside the mask.
    RectTransform* mask = MakeRect("Mask", canvasObject->transform(), {-60, 0}, {20, 20});
    mask->gameObject()->AddComponent<RectMask2D>();
    // Its centre is at -60 + 60 = 0, so it covers the tested point, but the mask spans only x -70
    // to -50.
    MakeImage("Masked", mask, {60, 0}, {50, 50});
    // A second overlay canvas drawn above the first.
    GameObject* top = GameObject::Create("TopCanvas", nullptr, true);
    top->AddComponent<Canvas>()->sortingOrder = 5;
    top->AddComponent<GraphicRaycaster>();
    MakeImage("Popup", top->transform(), {0, 0}, {60, 60});
    // Both canvases are updated by hand, since no frame runs between building the objects and the
    // raycast.
    top->GetComponent<Canvas>()->UpdateCanvas(true);
    canvas->UpdateCanvas(true);

    std::vector<std::string> names;
    for (const RaycastResult& r : events->RaycastAll(At(0, 0))) names.push_back(r.gameObject->name());
    // The higher sorting order puts Popup first. Within the canvas, children come before their
    // parent and later siblings before earlier ones, the reverse of drawing order.
    EXPECT_EQ(names, (std::vector<std::string>{"Popup", "FrontChild", "Front", "Back"}));
}

TEST_F(EventSystemTest, IsPointerOverGameObjectFollowsEachPointer) {
    MakeImage("Panel", nullptr, {0, 0}, {100, 100});
    Frame({{1, At(0, 0), PointerPhase::Down}, {2, At(300, 0), PointerPhase::Down}});
    EXPECT_TRUE(events->IsPointerOverGameObject(1));
    EXPECT_FALSE(events->IsPointerOverGameObject(2));
    // One pointer lifts while the other stays down in the same frame, so the state has to be kept
    // per pointer id.
    Frame({{1, At(0, 0), PointerPhase::Up}, {2, At(300, 0), PointerPhase::Held}});
    EXPECT_FALSE(events->IsPointerOverGameObject(1)) << "a lifted finger leaves";
    EXPECT_FALSE(events->IsPointerOverGameObject(7)) << "an unknown pointer is over nothing";
}

TEST_F(EventSystemTest, SwitchedOffHandlersAreSkipped) {
    RectTransform* outer = MakeImage("Outer", nullptr, {0, 0}, {100, 100});
    outer->gameObject()->AddComponent<PointerRecorder>();
    RectTransform* inner = MakeImage("Inner", outer, {0, 0}, {50, 50});
    // Inner is hit first, but its disabled recorder does not count as a handler, so the search
    // goes on to Outer.
    inner->gameObject()->AddComponent<PointerRecorder>()->set_enabled(false);
    Down(At(0, 0));
    Up(At(0, 0));
    EXPECT_EQ(Take(), (Log{"Outer.Enter", "Outer.Down", "Outer.Up", "Outer.Click", "Outer.Exit"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractable) {
    auto* button = MakeImage("Button", nullptr, {0, 0}, {100, 100})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Down(At(0, 0));
    Up(At(0, 0));
    EXPECT_EQ(clicks, 1);
    button->set_interactable(false);
    Down(At(0, 0));
    Up(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheEventGoesOn) {
    LogCapture capture;
    GameObject* go = MakeImage("Button", nullptr, {0, 0}, {100, 100})->gameObject();
    auto* button = go->AddComponent<Button>();
    go->AddComponent<PointerRecorder>();
    // The exception leaves the Button's click callback. It must stop neither the Click for the
    // recorder on the same object nor the Exit that follows.
    button->onClick.Add([] { throw std::runtime_error("boom"); });
    Down(At(0, 0));
    Up(At(0, 0));
    EXPECT_EQ(capture.Count("on Button failed: boom"), 1);
    EXPECT_EQ(Take(), (Log{"Button.Enter", "Button.Down", "Button.Up", "Button.Click", "Button.Exit"}))
        << "the other handler on the object still gets every event";
}

TEST_F(EventSystemTest, AClickThatSwitchesTheEventSystemOffEndsTheReleaseSafely) {
    auto* button = MakeImage("Button", nullptr, {0, 0}, {100, 100})->gameObject()->AddComponent<Button>();
    GameObject* system = events->gameObject();
    // The callback runs in the middle of handling the release, so the system is switched off while
    // it is still working on that very pointer.
    button->onClick.Add([system] { system->SetActive(false); });
    Down(At(0, 0));
    Up(At(0, 0));  // the release goes on with the pointer's state after the handler ran
    EXPECT_FALSE(events->isActiveAndEnabled());
    // Null is the answer for a pointer the system does not hold, so callers have to check the
    // result.
    EXPECT_EQ(events->GetPointerEventData(1), nullptr) << "a switched-off system forgets its pointers";
}

TEST_F(EventSystemTest, InjectedTouchesReachTheUiThroughTheFrame) {
    auto* button = MakeImage("Button", nullptr, {0, 0}, {100, 100})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    input->InjectDown(1, At(5, 5));
    world.Step();
    EXPECT_TRUE(events->IsPointerOverGameObject(1));
    // The release names no position, so it happens where the touch went down and counts as a
    // click.
    input->InjectUp(1);
    world.Step();
    EXPECT_EQ(clicks, 1);
    // One more step without the touch is run before the pointer is expected to be gone.
    world.Step();
    EXPECT_FALSE(events->IsPointerOverGameObject(1));
}

}  // namespace
