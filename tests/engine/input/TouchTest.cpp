/*
 * Checks the touch list and the button 0 flags that the input module derives from queued pointer
 * events, with one world step per frame. A table drives the phase rules: each frame lists the
 * events to inject, then the touches and flags expected after the step. Further tests cover the
 * order of the list, the hovering mouse, an index out of range and a world without the module.
 * Results are read through the static eng::Input, which has to follow whichever world is current.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"

namespace {

using eng::TouchPhase;
using eng::Vector2;

// Up and Cancel ignore pos, so a touch ends where its last move left it.
struct Ev {
    enum Kind { Down, Move, Up, Cancel } kind;
    int finger;
    Vector2 pos{0, 0};
};
// The delta is the change since the frame before, not since the press.
struct Expect {
    int finger;
    TouchPhase phase;
    Vector2 pos;
    Vector2 delta;
};
// The flags are those of mouse button 0, which follows finger 0 alone. They default to false, so
// the cases with fingers 2 to 5 can leave them out.
struct Frame {
    std::vector<Ev> events;
    std::vector<Expect> touches;
    bool down = false, held = false, up = false;
};
struct Case {
    const char* name;
    std::vector<Frame> frames;
};

void Inject(eng::InputModule& input, const Ev& e) {
    switch (e.kind) {
        case Ev::Down: input.InjectDown(e.finger, e.pos); break;
        case Ev::Move: input.InjectMove(e.finger, e.pos); break;
        case Ev::Up: input.InjectUp(e.finger); break;
        case Ev::Cancel: input.InjectCancel(e.finger); break;
    }
}

class TouchTest : public ::testing::Test {
protected:
    eng::World world;
    eng::InputModule* input = world.AddModule(std::make_unique<eng::InputModule>());
};

TEST(TouchPhaseTest, PhasesAcrossFrames) {
    const Vector2 a{10, 10}, b{15, 10}, c{30, 40};
    // A touch shows one phase per frame, so an event that would need a second one waits: a tap
    // shows Began, then Ended a frame later, and a down after an up begins in the next frame.
    // Deltas compare the ends of frames: a to b gives (5, 0), a to c gives (20, 30), and going to
    // c and back to a gives zero and Stationary. A move in the down frame shifts the position but
    // leaves the delta at zero.
    const Case cases[] = {
        {"press, hold, move, release",
         {{{{Ev::Down, 0, a}}, {{0, TouchPhase::Began, a, {0, 0}}}, true, true, false},
          {{}, {{0, TouchPhase::Stationary, a, {0, 0}}}, false, true, false},
          {{{Ev::Move, 0, b}}, {{0, TouchPhase::Moved, b, {5, 0}}}, false, true, false},
          {{{Ev::Up, 0}}, {{0, TouchPhase::Ended, b, {0, 0}}}, false, false, true},
          {{}, {}, false, false, false}}},
        {"a tap within one frame still shows both edges",
         {{{{Ev::Down, 0, a}, {Ev::Up, 0}}, {{0, TouchPhase::Began, a, {0, 0}}}, true, true, false},
          {{}, {{0, TouchPhase::Ended, a, {0, 0}}}, false, false, true},
          {{}, {}, false, false, false}}},
        {"moves in the down frame move the touch but it stays Began",
         {{{{Ev::Down, 0, a}, {Ev::Move, 0, b}}, {{0, TouchPhase::Began, b, {0, 0}}}, true, true, false},
          {{}, {{0, TouchPhase::Stationary, b, {0, 0}}}, false, true, false}}},
        {"moving away and back within a frame is stationary; moves before the up count",
         {{{{Ev::Down, 0, a}}, {{0, TouchPhase::Began, a, {0, 0}}}, true, true, false},
          {{{Ev::Move, 0, c}, {Ev::Move, 0, a}}, {{0, TouchPhase::Stationary, a, {0, 0}}}, false, true, false},
          {{{Ev::Move, 0, c}, {Ev::Up, 0}}, {{0, TouchPhase::Ended, c, {20, 30}}}, false, false, true}}},
        {"an up and a new down in one frame: Ended now, Began next frame",
         {{{{Ev::Down, 0, a}}, {{0, TouchPhase::Began, a, {0, 0}}}, true, true, false},
          {{{Ev::Up, 0}, {Ev::Down, 0, c}}, {{0, TouchPhase::Ended, a, {0, 0}}}, false, false, true},
          {{}, {{0, TouchPhase::Began, c, {0, 0}}}, true, true, false}}},
        {"cancel ends the touch as a release without a click",
         {{{{Ev::Down, 2, a}}, {{2, TouchPhase::Began, a, {0, 0}}}},
          {{{Ev::Cancel, 2}}, {{2, TouchPhase::Canceled, a, {0, 0}}}},
          {{}, {}}}},
        {"events of fingers that are not down are ignored",
         {{{{Ev::Up, 3}, {Ev::Move, 4, a}, {Ev::Cancel, 5}}, {}}}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // A world per case, so a finger still held at the end of one case is not down in the next.
        eng::World local;
        auto* module = local.AddModule(std::make_unique<eng::InputModule>());
        for (size_t f = 0; f < tc.frames.size(); ++f) {
            const Frame& frame = tc.frames[f];
            SCOPED_TRACE("frame " + std::to_string(f));
            for (const Ev& e : frame.events) Inject(*module, e);
            local.Step();
            ASSERT_EQ(eng::Input::touchCount(), static_cast<int>(frame.touches.size()));
            for (size_t i = 0; i < frame.touches.size(); ++i) {
                const eng::Touch t = eng::Input::GetTouch(static_cast<int>(i));
                const Expect& x = frame.touches[i];
                EXPECT_EQ(t.fingerId, x.finger);
                EXPECT_EQ(eng::EnumName(t.phase), eng::EnumName(x.phase));
                EXPECT_EQ(t.position, x.pos);
                EXPECT_EQ(t.deltaPosition, x.delta);
            }
            EXPECT_EQ(eng::Input::GetMouseButtonDown(0), frame.down);
            EXPECT_EQ(eng::Input::GetMouseButton(0), frame.held);
            EXPECT_EQ(eng::Input::GetMouseButtonUp(0), frame.up);
        }
    }
}

TEST_F(TouchTest, FingersKeepTheOrderTheyWentDownIn) {
    input->InjectDown(3, {1, 1});
    input->InjectDown(1, {2, 2});
    world.Step();
    // Finger 3 keeps its first place for the frame in which it ends. Then the list closes up, so
    // an index is not a finger id: index 0 holds finger 1.
    input->InjectDown(0, {3, 3});
    input->InjectUp(3);
    world.Step();
    std::vector<std::pair<int, TouchPhase>> seen;
    for (int i = 0; i < eng::Input::touchCount(); ++i)
        seen.emplace_back(eng::Input::GetTouch(i).fingerId, eng::Input::GetTouch(i).phase);
    const std::vector<std::pair<int, TouchPhase>> expected = {
        {3, TouchPhase::Ended}, {1, TouchPhase::Stationary}, {0, TouchPhase::Began}};
    EXPECT_EQ(seen, expected);
    world.Step();
    ASSERT_EQ(eng::Input::touchCount(), 2);
    EXPECT_EQ(eng::Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(eng::Input::GetTouch(1).fingerId, 0);
    ASSERT_NE(eng::Input::FindTouch(1), nullptr);
    EXPECT_EQ(eng::Input::FindTouch(1)->pressPosition, Vector2(2, 2));
    EXPECT_EQ(eng::Input::FindTouch(3), nullptr);
    // Only finger 0 is the mouse.
    EXPECT_TRUE(eng::Input::GetMouseButton(0));
    EXPECT_FALSE(eng::Input::GetMouseButton(1));
}

TEST_F(TouchTest, TheMouseHoversWithoutATouchAndKeepsItsLastPosition) {
    EXPECT_FALSE(eng::Input::mousePresent());
    input->InjectMove(0, {40, 50});
    world.Step();
    EXPECT_EQ(eng::Input::touchCount(), 0);
    EXPECT_TRUE(eng::Input::mousePresent());
    EXPECT_EQ(eng::Input::mousePosition(), eng::Vector3(40, 50, 0));
    input->InjectDown(0, {60, 70});
    input->InjectMove(0, {65, 70});
    world.Step();
    input->InjectUp(0);
    world.Step();
    // The touch is gone after this step, yet the mouse stays at its last move, (65, 70), not at
    // the press.
    world.Step();
    EXPECT_EQ(eng::Input::mousePosition(), eng::Vector3(65, 70, 0));
}

TEST_F(TouchTest, AnOutOfRangeTouchIsLogged) {
    eng::LogCapture log;
    // With no touches, index 0 is already out of range. The call logs an error and still returns a
    // touch with finger id 0, so the id alone does not tell a caller that it failed.
    EXPECT_EQ(eng::Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "no touch 0"));
}

TEST(TouchWorldTest, AWorldWithoutAnInputModuleHasNoPointers) {
    // The module of an earlier world must not be remembered for a later one.
    {
        eng::World earlier;
        auto* module = earlier.AddModule(std::make_unique<eng::InputModule>());
        // The finger is still down when this world ends, so a remembered module would show up
        // below as a touch and a held button.
        module->InjectDown(0, {1, 1});
        earlier.Step();
        ASSERT_EQ(eng::Input::touchCount(), 1);
    }
    eng::World later;
    later.Step();
    EXPECT_EQ(eng::InputModule::Current(), nullptr);
    EXPECT_EQ(eng::Input::touchCount(), 0);
    EXPECT_FALSE(eng::Input::GetMouseButton(0));
}

}  // namespace
