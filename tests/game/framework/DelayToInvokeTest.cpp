/*
 * Checks when delayed actions run and which object keeps them alive. The parameterised test starts
 * a routine on a plain host, steps through numbered frames and compares the frame on which the
 * action ran with the expected one. The remaining tests look at a missing action and at the shared
 * coroutine host, whose work goes on when a caller is switched off or a scene is replaced, and
 * stops when its handle is stopped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"

namespace {

// Has no behaviour of its own; it is there because a routine needs a component to run on.
class Host : public eng::MonoBehaviour {};

struct DelayCase {
    std::string name;
    // Makes the routine; flag is the condition Until/While read, flipped before frame 3.
    std::function<eng::Routine(CallBack<>, const bool& flag)> make;
    // True when the action has already run by the time StartCoroutine returns, with no frame
    // stepped.
    bool runsInsideStart;
    int frame;  // the frame (after the start call) whose step runs the action; -1: never
};

class DelayToInvokeTest : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayToInvokeTest, ActionRunsOnItsFrame) {
    eng::testing::Harness h;
    Host* host = eng::GameObject::Create("host")->AddComponent<Host>();
    bool flag = false;
    int calls = 0, ranAtFrame = -1, frame = 0;
    // The action and the condition hold references to this test's locals, so flag, calls and frame
    // must be declared outside the loop and outlive the routine.
    host->StartCoroutine(GetParam().make([&] {
        ++calls;
        ranAtFrame = frame;
    }, flag));
    EXPECT_EQ(calls > 0, GetParam().runsInsideStart);
    // Forty frames leave room after the slowest case, which runs on frame 30, so a second call
    // would be noticed.
    for (frame = 1; frame <= 40; ++frame) {
        // Flips once, before the third step, so a routine that checks its condition in every step
        // sees the change on frame 3.
        if (frame == 3) flag = !flag;
        h.Step();
    }
    EXPECT_EQ(calls, 1);  // at most once, and always within the 40 frames
    if (!GetParam().runsInsideStart) {
        EXPECT_EQ(ranAtFrame, GetParam().frame);
    }
}

// 1/60 s frames: 0.5 s is reached on frame 30.
INSTANTIATE_TEST_SUITE_P(
    Factories, DelayToInvokeTest,
    ::testing::Values(
        DelayCase{"Frame0", [](CallBack<> a, const bool&) { return DelayToInvoke::DelayToInvokeFrame(a, 0); }, true, 0},
        DelayCase{"FrameNegative", [](CallBack<> a, const bool&) { return DelayToInvoke::DelayToInvokeFrame(a, -2); },
                  true, 0},
        DelayCase{"Frame1", [](CallBack<> a, const bool&) { return DelayToInvoke::DelayToInvokeFrame(a, 1); }, false, 1},
        DelayCase{"Frame3", [](CallBack<> a, const bool&) { return DelayToInvoke::DelayToInvokeFrame(a, 3); }, false, 3},
        DelayCase{"Do0", [](CallBack<> a, const bool&) { return DelayToInvoke::DelayToInvokeDo(a, 0); }, false, 1},
        DelayCase{"DoHalfSecond", [](CallBack<> a, const bool&) { return DelayToInvoke::DelayToInvokeDo(a, 0.5f); },
                  false, 30},
        DelayCase{"EndFrame", [](CallBack<> a, const bool&) { return DelayToInvoke::DelayToInvokeDoEndFrame(a); },
                  false, 1},
        DelayCase{"Until",
                  [](CallBack<> a, const bool& f) { return DelayToInvoke::DelayToInvokeUntil(a, [&f] { return f; }); },
                  false, 3},
        DelayCase{"While",
                  [](CallBack<> a, const bool& f) {
                      // While waits as long as its condition holds. The negated flag is true until
                      // frame 3, so this case ends on the same frame as Until.
                      return DelayToInvoke::DelayToInvokeWhile(a, [&f] { return !f; });
                  },
                  false, 3},
        DelayCase{"MissingCondition",
                  [](CallBack<> a, const bool&) { return DelayToInvoke::DelayToInvokeUntil(a, nullptr); }, true, 0}),
    [](const auto& info) { return info.param.name; });

TEST(DelayToInvoke, MissingActionEndsSilently) {
    eng::testing::Harness h;
    Host* host = eng::GameObject::Create("host")->AddComponent<Host>();
    eng::RoutineHandle r = host->StartCoroutine(DelayToInvoke::DelayToInvokeDo(nullptr, 0.1f));
    // The wait is still carried out without an action; the routine ends after 0.1 s and logs no
    // error.
    EXPECT_TRUE(r.IsRunning());
    h.Advance(0.2f);
    EXPECT_FALSE(r.IsRunning());
    EXPECT_EQ(h.log().ErrorCount(), 0);
}

// The shared host runs work on for callers that are switched off; the caller's own routine stops.
TEST(CoroutineUtils, RoutineOutlivesItsSwitchedOffCaller) {
    eng::testing::Harness h;
    eng::GameObject* scene = eng::GameObject::Create("scene");
    Host* caller = eng::GameObject::Create("caller", scene->transform())->AddComponent<Host>();
    int shared = 0, own = 0;
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo([&] { ++shared; }, 0.5f));
    caller->StartCoroutine(DelayToInvoke::DelayToInvokeDo([&] { ++own; }, 0.5f));
    h.Advance(0.2f);
    // Both routines are 0.2 s into their 0.5 s wait. Switching off the parent makes the caller
    // inactive too, which ends its own routine but not the shared one.
    scene->SetActive(false);
    h.Advance(0.5f);
    EXPECT_EQ(shared, 1);
    EXPECT_EQ(own, 0);
}

TEST(CoroutineUtils, StoppedRoutineNeverRuns) {
    eng::testing::Harness h;
    int calls = 0;
    eng::RoutineHandle r = CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo([&] { ++calls; }, 0.1f));
    // Stopped before any frame is stepped, so the wait of 0.1 s never completes.
    CoroutineUtils::StopCorounine_z(r);
    h.Advance(0.3f);
    EXPECT_EQ(calls, 0);
}

// Work started while a start-up scene is active is not dropped when that scene is replaced.
TEST(CoroutineUtils, HostSurvivesSceneLoads) {
    eng::testing::Harness h;
    int calls = 0;
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo([&] { ++calls; }, 1.0f));
    // The scene is replaced while the one-second wait is still pending, so the host must not
    // belong to the scene that goes away.
    eng::World::Current().LoadScene("Elsewhere");
    h.Advance(1.2f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
