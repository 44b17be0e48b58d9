/*
 * Checks how coroutines started on a behaviour are resumed, nested, stopped and freed as a World
 * steps. A test starts routines on a Host, steps the world and compares the Host's log, whose
 * entries carry the frame number, so both timing and order are checked. A routine runs inside
 * StartCoroutine up to its first wait. Later it resumes during a step, before LateUpdate, or after
 * it for an end-of-frame wait. Sentinel shows when a routine's locals are destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/time/Routine.h"

namespace {

using eng::Routine;

// Records what its routines do, with the frame each step ran in.
class Host : public eng::MonoBehaviour {
public:
    std::vector<std::string> log;
    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(eng::Time::frameCount())); }
    // These entries mark where LateUpdate falls in the frame, so a log shows whether a routine
    // resumed before or after it.
    void LateUpdate() override { log.push_back("late@" + std::to_string(eng::Time::frameCount())); }
};

// Flips a flag when destroyed, to see a routine's frame freed.
struct Sentinel {
    // Must point to something that outlives the routine's frame, since the destructor writes
    // through it.
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};

// The label and the wait are taken by value because a coroutine copies such parameters into its
// frame. References could dangle, as the body starts only after this call has returned.
Routine NoteAround(Host* host, std::string label, auto wait) {
    host->Note(label + ":before");
    co_await wait;
    host->Note(label + ":after");
}

// Has no way out of its loop, so the sentinel can be destroyed only when the suspended frame
// itself is destroyed. The counter goes up once per resume, not at the start.
Routine WaitForeverWithSentinel(bool* destroyed, int* resumes) {
    Sentinel s{destroyed};
    for (;;) {
        co_await eng::NextFrame();
        ++*resumes;
    }
}

class RoutineTest : public ::testing::Test {
protected:
    // Declared before the world: routines still waiting at the end write to them as they go.
    bool destroyed[2] = {};
    int resumes[2] = {};
    eng::World world;
    Host* host = eng::GameObject::Create("host")->AddComponent<Host>();

    // Keeps just the notes made after a wait, dropping the LateUpdate and ":before" entries.
    std::vector<std::string> AfterLog() const {
        std::vector<std::string> out;
        for (const auto& e : host->log)
            if (e.find(":after") != std::string::npos) out.push_back(e);
        return out;
    }
};

TEST_F(RoutineTest, IsLazyUntilStartedThenRunsSynchronouslyToItsFirstWait) {
    Routine r = NoteAround(host, "r", eng::NextFrame());
    EXPECT_TRUE(host->log.empty());
    auto handle = host->StartCoroutine(std::move(r));
    // The first part ran inside StartCoroutine, before any step, so it carries frame 0.
    EXPECT_EQ(host->log, (std::vector<std::string>{"r:before@0"}));
    EXPECT_TRUE(handle.IsRunning());
    world.Step();
    EXPECT_EQ(AfterLog(), (std::vector<std::string>{"r:after@1"}));
    EXPECT_FALSE(handle);
}

TEST(RoutineWaits, ResumeInTheFrameTheirTimeIsDue) {
    struct Case {
        const char* name;
        float timeScale;
        // A factory rather than a ready routine, because the Host it notes to exists only once the
        // case's world has been made.
        std::function<Routine(Host*)> make;
        int frame;
    };
    // Steps last a sixtieth of a second, so half a second is due in frame 30. At time scale 0.5 a
    // scaled wait needs 60 frames, while the realtime wait still needs 30.
    const Case cases[] = {
        {"next frame", 1, [](Host* h) { return NoteAround(h, "w", eng::NextFrame()); }, 1},
        {"zero seconds", 1, [](Host* h) { return NoteAround(h, "w", eng::WaitForSeconds(0)); }, 1},
        {"half a second", 1, [](Host* h) { return NoteAround(h, "w", eng::WaitForSeconds(0.5f)); }, 30},
        {"scaled seconds", 0.5f, [](Host* h) { return NoteAround(h, "w", eng::WaitForSeconds(0.5f)); }, 60},
        {"realtime seconds", 0.5f, [](Host* h) { return NoteAround(h, "w", eng::WaitForSecondsRealtime(0.5f)); }, 30},
        {"end of frame", 1, [](Host* h) { return NoteAround(h, "w", eng::EndOfFrame()); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case starts the frame count at 0 again, which the absolute frame
        // numbers in the table rely on.
        eng::World w;
        eng::Time::set_timeScale(c.timeScale);
        Host* h = eng::GameObject::Create("h")->AddComponent<Host>();
        h->StartCoroutine(c.make(h));
        // Outlasts the longest wait in the table, 60 frames.
        for (int i = 0; i < 70; ++i) w.Step();
        const std::string expected = "w:after@" + std::to_string(c.frame);
        EXPECT_NE(std::find(h->log.begin(), h->log.end(), expected), h->log.end()) << testing::PrintToString(h->log);
    }
}

class StartsInUpdate : public Host {
public:
    void Update() override {
        // Starts the routines in frame 1 only; otherwise each later frame would add three more to
        // the log.
        if (eng::Time::frameCount() != 1) return;
        StartCoroutine(NoteAround(this, "next", eng::NextFrame()));
        StartCoroutine(NoteAround(this, "zero", eng::WaitForSeconds(0)));
        StartCoroutine(NoteAround(this, "end", eng::EndOfFrame()));
    }
};

TEST(RoutineFrameOrder, StartedInUpdateAFrameWaitResumesNextFrameAndEndOfFrameAfterLateUpdate) {
    eng::World world;
    auto* h = eng::GameObject::Create("h")->AddComponent<StartsInUpdate>();
    world.Step();
    world.Step();
    // A zero-second wait begun in Update behaves like a frame wait and resumes in frame 2, while
    // the end-of-frame wait still resumes in frame 1, after LateUpdate.
    const std::vector<std::string> expected = {"next:before@1", "zero:before@1", "end:before@1", "late@1", "end:after@1",
                                               "next:after@2", "zero:after@2", "late@2"};
    EXPECT_EQ(h->log, expected);
}

TEST_F(RoutineTest, EndOfFrameAwaitedAtTheEndOfAFrameWaitsForTheNextOne) {
    // The host is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // whereas captures stay in the lambda object.
    auto twice = [](Host* h) -> Routine {
        co_await eng::EndOfFrame();
        h->Note("first");
        co_await eng::EndOfFrame();
        h->Note("second");
    };
    host->StartCoroutine(twice(host));
    world.Step();
    world.Step();
    // The second wait begins while frame 1's end-of-frame waits are being served, and must not be
    // served in that same pass.
    EXPECT_EQ(host->log, (std::vector<std::string>{"late@1", "first@1", "late@2", "second@2"}));
}

// Takes a pointer to the flag so that each check reads its current value, which the test changes
// between steps.
Routine WaitForFlag(Host* h, const bool* flag, bool until) {
    auto isSet = [flag] { return *flag; };
    if (until)
        co_await eng::WaitUntil(isSet);
    else
        co_await eng::WaitWhile(isSet);
    h->Note("done");
}

TEST_F(RoutineTest, ConditionsAreCheckedWhenAwaitedAndThenOncePerFrame) {
    bool flag = false;
    host->StartCoroutine(WaitForFlag(host, &flag, true));
    host->StartCoroutine(WaitForFlag(host, &flag, false));  // already false: goes straight on
    // The flag is false, so WaitWhile has nothing to wait for and its routine ends inside
    // StartCoroutine. The WaitUntil routine stays suspended.
    EXPECT_EQ(host->log, (std::vector<std::string>{"done@0"}));
    world.Step();
    world.Step();
    flag = true;
    world.Step();
    EXPECT_EQ(host->log, (std::vector<std::string>{"done@0", "late@1", "late@2", "done@3", "late@3"}));
}

// With zero waits the child never suspends, so its parent carries on in the same call.
Routine Child(Host* h, int waits) {
    h->Note("child start");
    for (int i = 0; i < waits; ++i) co_await eng::NextFrame();
    h->Note("child end");
}

Routine Parent(Host* h, int childWaits) {
    h->Note("parent start");
    co_await Child(h, childWaits);
    h->Note("parent end");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsAChildAndGoesOnWhenItEnds) {
    host->StartCoroutine(Parent(host, 2));
    host->StartCoroutine(Parent(host, 0));
    world.Step();
    world.Step();
    // The second parent runs from start to end in frame 0. The first one's child waits two frames,
    // and the parent goes on in the very frame the child ends, ahead of LateUpdate.
    const std::vector<std::string> expected = {"parent start@0", "child start@0", "parent start@0", "child start@0",
                                               "child end@0",    "parent end@0",  "late@1",         "child end@2",
                                               "parent end@2",   "late@2"};
    EXPECT_EQ(host->log, expected);
}

Routine WaitForLoad(Host* h, std::shared_ptr<eng::AsyncOperation> op) {
    co_await op;
    h->Note("loaded");
}

TEST_F(RoutineTest, AwaitingAnAsyncOperationResumesOnceItIsDone) {
    auto op = std::make_shared<eng::AsyncOperation>();
    host->StartCoroutine(WaitForLoad(host, op));
    world.Step();
    op->isDone = true;
    world.Step();
    auto done = std::make_shared<eng::AsyncOperation>();
    done->isDone = true;
    host->StartCoroutine(WaitForLoad(host, done));
    EXPECT_EQ(AfterLog(), std::vector<std::string>{});
    // The first operation is marked done before step 2 and is noticed in that step. The second is
    // done before it is awaited, so its note is written at once, after frame 2's LateUpdate.
    EXPECT_EQ(host->log, (std::vector<std::string>{"late@1", "loaded@2", "late@2", "loaded@2"}));
}

TEST_F(RoutineTest, RoutinesResumeInStartOrder) {
    // A tenth of a second is six frames, so all four fall due in the same pass and only their
    // start order can decide the sequence.
    for (int i = 0; i < 4; ++i) host->StartCoroutine(NoteAround(host, std::to_string(i), eng::WaitForSeconds(0.1f)));
    for (int i = 0; i < 6; ++i) world.Step();
    EXPECT_EQ(AfterLog(), (std::vector<std::string>{"0:after@6", "1:after@6", "2:after@6", "3:after@6"}));
}

TEST(RoutineStop, DestroysTheRoutineAndItsLocals) {
    struct Case {
        const char* name;
        std::function<void(Host*, const eng::RoutineHandle&)> stop;
        int resumes = 1;  // a deferred destroy lets the routine run on to the end of that frame
    };
    const Case cases[] = {
        {"by handle", [](Host* h, const eng::RoutineHandle& r) { h->StopCoroutine(r); }},
        {"by name", [](Host* h, const eng::RoutineHandle&) { h->StopCoroutine("spin"); }},
        {"all", [](Host* h, const eng::RoutineHandle&) { h->StopAllCoroutines(); }},
        {"deactivating the object", [](Host* h, const eng::RoutineHandle&) { h->gameObject()->SetActive(false); }},
        {"disabling the parent", [](Host* h, const eng::RoutineHandle&) {
             // The host's own object stays switched on here; it becomes inactive only through its
             // parent, and that must stop the routine too.
             auto* parent = eng::GameObject::Create("parent");
             h->transform()->SetParent(parent->transform());
             parent->SetActive(false);
         }},
        {"destroying the object", [](Host* h, const eng::RoutineHandle&) { eng::World::Current().Destroy(h->gameObject()); }, 2},
        {"destroying the behaviour", [](Host* h, const eng::RoutineHandle&) { eng::World::Current().DestroyImmediate(h); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool destroyed = false;
        int resumes = 0;
        eng::World w;
        Host* h = eng::GameObject::Create("h")->AddComponent<Host>();
        auto handle = h->StartCoroutine("spin", WaitForeverWithSentinel(&destroyed, &resumes));
        w.Step();
        c.stop(h, handle);
        // Two further steps give a surviving routine the chance to betray itself: its count would
        // reach 3, against 1 for an immediate stop and 2 for the deferred destroy.
        w.Step();
        w.Step();
        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(resumes, c.resumes);
        EXPECT_EQ(w.routines().runningCount(), 0u);
    }
}

TEST_F(RoutineTest, StoppingByNameOrHandleLeavesTheOthersRunning) {
    auto a = host->StartCoroutine("a", WaitForeverWithSentinel(&destroyed[0], &resumes[0]));
    auto b = host->StartCoroutine("b", WaitForeverWithSentinel(&destroyed[1], &resumes[1]));
    Host* other = eng::GameObject::Create("other")->AddComponent<Host>();
    other->StopCoroutine(a);  // not its routine
    // Names belong to the behaviour that started the routine, so asking another host to stop "a"
    // must leave it running.
    other->StopCoroutine("a");
    host->StopCoroutine("b");
    world.Step();
    EXPECT_TRUE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_FALSE(destroyed[0]);
    EXPECT_TRUE(destroyed[1]);
    EXPECT_EQ(resumes[0], 1);
}

TEST_F(RoutineTest, ReactivatingTheObjectDoesNotResumeAStoppedRoutine) {
    host->StartCoroutine(WaitForeverWithSentinel(&destroyed[0], &resumes[0]));
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    world.Step();
    EXPECT_TRUE(destroyed[0]);
    // Zero resumes shows that the routine ended when the object was switched off, not at the next
    // step.
    EXPECT_EQ(resumes[0], 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithALogLine) {
    eng::LogCapture logs;
    host->gameObject()->SetActive(false);
    auto handle = host->StartCoroutine("late", NoteAround(host, "r", eng::NextFrame()));
    world.Step();
    EXPECT_FALSE(handle);
    // Not even the part before the first wait ran, and an inactive object gets no LateUpdate
    // either.
    EXPECT_TRUE(host->log.empty());
    EXPECT_TRUE(logs.Contains(eng::LogType::Error, "'host' is inactive"));
}

Routine SwitchOwnerOff(Host* h) {
    // Declared outside the block so that it outlives the sentinel, which writes to it when the
    // suspended frame is torn down.
    bool destroyed = false;
    {
        Sentinel s{&destroyed};
        co_await eng::NextFrame();
        h->gameObject()->SetActive(false);
        h->Note("runs on to its next wait");
        // Switching the owner off cannot destroy a frame that is still executing, so the routine
        // ends once it suspends here.
        co_await eng::NextFrame();
    }
    h->Note("never");
}

TEST_F(RoutineTest, ARoutineThatSwitchesItsOwnerOffRunsOnToItsNextWaitThenStops) {
    auto handle = host->StartCoroutine(SwitchOwnerOff(host));
    world.Step();
    EXPECT_FALSE(handle);
    // Switching the object on again brings back LateUpdate, but the stopped routine must not
    // return with it.
    host->gameObject()->SetActive(true);
    world.Step();
    // Switched off in the routine pass, so it missed the LateUpdate of frame 1.
    EXPECT_EQ(host->log, (std::vector<std::string>{"runs on to its next wait@1", "late@2"}));
}

// Takes a pointer because the handle is assigned only after this routine has started. It is read
// after the first wait, when it has its value.
Routine StopOther(Host* h, const eng::RoutineHandle* other) {
    co_await eng::NextFrame();
    h->StopCoroutine(*other);
}

TEST_F(RoutineTest, ARoutineStoppedEarlierInThePassIsNotResumed) {
    eng::RoutineHandle victim;
    // Started first, so it resumes first and stops the victim while the victim is already due in
    // the same pass.
    host->StartCoroutine(StopOther(host, &victim));
    victim = host->StartCoroutine(NoteAround(host, "victim", eng::NextFrame()));
    world.Step();
    EXPECT_FALSE(victim);
    EXPECT_TRUE(AfterLog().empty());
}

Routine Throws(Host* h, bool inChild) {
    auto fail = []() -> Routine {
        co_await eng::NextFrame();
        throw std::runtime_error("boom");
    };
    if (inChild) {
        // The child's exception has to end the parent as well, so the note after this block is
        // never reached.
        co_await fail();
    } else {
        co_await eng::NextFrame();
        throw std::runtime_error("boom");
    }
    h->Note("after the failure");
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndStoppedAndTheFrameGoesOn) {
    for (bool inChild : {false, true}) {
        SCOPED_TRACE(inChild ? "in a child" : "in the routine");
        eng::LogCapture logs;
        auto handle = host->StartCoroutine("risky", Throws(host, inChild));
        world.Step();
        EXPECT_FALSE(handle);
        // The log names the started routine and its object, even when the exception came from a
        // child.
        EXPECT_TRUE(logs.Contains(eng::LogType::Error, "Routine 'risky' on host failed: boom"));
        EXPECT_TRUE(AfterLog().empty());
        EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "after the failure@1"), 0);
    }
}

TEST(RoutineLifetime, RoutinesStillWaitingWhenTheWorldEndsAreFreed) {
    bool destroyed = false;
    int resumes = 0;
    // Lives outside the world's scope, as does the flag: the handle must still answer correctly
    // after the world that ran its routine has gone.
    eng::RoutineHandle handle;
    {
        eng::World world;
        auto* h = eng::GameObject::Create("h")->AddComponent<Host>();
        handle = h->StartCoroutine(WaitForeverWithSentinel(&destroyed, &resumes));
    }
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(handle);
}

}  // namespace
