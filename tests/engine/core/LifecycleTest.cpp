/*
 * Pins down which hooks a behaviour receives, in what order and in which frame. Recorder appends
 * each hook to the global list calls, and the tests compare that list after activating, disabling,
 * reparenting or destroying objects and after world.Step(), which runs one frame. Hooks caused by
 * a switch run inside the call that makes it, while Start, Update and LateUpdate wait for Step.
 * Many tests clear the list halfway, so that only the hooks of the action under test remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

std::vector<std::string> calls;

// Records every hook it receives as "<tag>.<Hook>".
class Recorder : public MonoBehaviour {
public:
    std::string tag = "r";
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override { calls.push_back(tag + ".Update"); }
    void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

// On an active object Awake and OnEnable run inside AddComponent, before the tag is set, so they
// are recorded as "r.Awake" and "r.OnEnable" whatever tag is passed. Tests that compare the whole
// list clear it after this call or add the recorder to an inactive object.
Recorder* AddRecorder(GameObject* go, const std::string& tag) {
    auto* r = go->AddComponent<Recorder>();
    r->tag = tag;
    return r;
}

class LifecycleTest : public ::testing::Test {
protected:
    // The list outlives each test, so entries left by an earlier one have to go first.
    void SetUp() override { calls.clear(); }
    World world;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, AddComponentOnActiveObjectWakesAndEnablesBeforeReturning) {
    GameObject* go = GameObject::Create("a");
    calls.clear();
    go->AddComponent<Recorder>();
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable"}));
    world.Step();
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeRunsOnFirstActivationEvenWhileDisabled) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    Recorder* r = AddRecorder(go, "r");
    r->set_enabled(false);
    EXPECT_TRUE(calls.empty());
    // The object becomes active while the behaviour is still disabled, which is enough for Awake
    // but not for OnEnable.
    go->SetActive(true);
    EXPECT_EQ(calls, (Calls{"r.Awake"}));
    world.Step();
    EXPECT_EQ(calls, (Calls{"r.Awake"})) << "a disabled behaviour neither starts nor updates";
    r->set_enabled(true);
    EXPECT_EQ(calls.back(), "r.OnEnable") << "OnEnable runs inside the switch";
    world.Step();
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, StartRunsOncePerLifetimeAcrossReactivation) {
    GameObject* go = GameObject::Create("pooled");
    AddRecorder(go, "r");
    world.Step();
    go->SetActive(false);
    go->SetActive(true);
    // Drops the first frame and the OnDisable and OnEnable of the round trip, so a second Start
    // would show up below.
    calls.clear();
    world.Step();
    EXPECT_EQ(calls, (Calls{"r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndOnlyAwokenObjectsGetOnDestroy) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    AddRecorder(parent, "p");
    AddRecorder(child, "c");
    GameObject* sleeper = GameObject::Create("s", parent->transform());
    // Switched off before it gets its recorder, the sleeper never wakes, so no "s." entry may
    // appear in the lists below, not even OnDestroy.
    sleeper->SetActive(false);
    AddRecorder(sleeper, "s");
    calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(calls, (Calls{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    calls.clear();
    parent->SetActive(true);
    Destroy(parent);
    EXPECT_EQ(calls, (Calls{"p.OnEnable", "c.OnEnable"})) << "Destroy waits for the end of the frame";
    world.Step();
    // The whole tree is disabled before the first OnDestroy runs, parent ahead of child in both
    // rounds.
    EXPECT_EQ(calls, (Calls{"p.OnEnable", "c.OnEnable", "p.OnDisable", "c.OnDisable", "p.OnDestroy",
                            "c.OnDestroy"}))
        << "a tree waiting to be destroyed no longer starts or updates";
}

TEST_F(LifecycleTest, RefsTestFalseOnceDestroyedAtEndOfFrame) {
    GameObject* go = GameObject::Create("a");
    Recorder* r = AddRecorder(go, "a");
    Ref<GameObject> goRef(go);
    Ref<Recorder> rRef(r);
    Destroy(go);
    EXPECT_TRUE(goRef);
    world.Step();
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(rRef);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateAndDelayedDestroy) {
    GameObject* now = GameObject::Create("now");
    GameObject* later = GameObject::Create("later");
    Ref<GameObject> nowRef(now), laterRef(later);
    DestroyImmediate(now);
    EXPECT_FALSE(nowRef);
    // Five steps make 0.083 s, so a step lasts 1/60 s. Six steps come to just about 0.1 s, where
    // rounding could decide either way; the seventh, at 0.117 s, is clearly past the delay.
    Destroy(later, 0.1f);
    for (int i = 0; i < 5; ++i) world.Step();
    EXPECT_TRUE(laterRef) << "0.083 s passed";
    world.Step();
    world.Step();
    EXPECT_FALSE(laterRef);
}

// Adds a sibling behaviour during Update and destroys another; the pass works on a snapshot.
class Mutator : public MonoBehaviour {
public:
    Recorder* victim = nullptr;
    bool done = false;
    void Update() override {
        calls.push_back("m.Update");
        // The victim is gone after the first frame, so a second run through the code below would
        // follow a dangling pointer and create another "late".
        if (done) return;
        done = true;
        AddRecorder(GameObject::Create("late"), "late");
        Destroy(victim->gameObject());
    }
};

TEST_F(LifecycleTest, PassesWalkSnapshotsAddedRunNextFrameDestroyedAreSkipped) {
    // The Mutator is created before its victim and so updates first; in the other order "v.Update"
    // would already be recorded when the Destroy comes.
    auto* m = GameObject::Create("m")->AddComponent<Mutator>();
    m->victim = AddRecorder(GameObject::Create("v"), "v");
    world.Step();  // Start pass for both, Update: m adds "late" and destroys v
    const Calls first = calls;
    EXPECT_NE(std::find(first.begin(), first.end(), "m.Update"), first.end());
    EXPECT_EQ(std::find(first.begin(), first.end(), "v.Update"), first.end())
        << "destroyed during the pass: skipped";
    EXPECT_EQ(std::find(first.begin(), first.end(), "late.Update"), first.end()) << "added: next frame";
    calls.clear();
    world.Step();
    // The Start pass comes ahead of all updates, so "late.Start" precedes "m.Update" although m is
    // the older object.
    EXPECT_EQ(calls, (Calls{"late.Start", "m.Update", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ShutdownRunsDisableAndDestroyOfEveryObject) {
    AddRecorder(GameObject::Create("a"), "a");
    world.Step();
    calls.clear();
    world.Shutdown();
    EXPECT_EQ(calls, (Calls{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* go = GameObject::Create("go");
    AddRecorder(go, "g");
    calls.clear();
    // The object itself stays switched on; its new inactive ancestor alone is enough to disable
    // the recorder.
    go->transform()->SetParent(off->transform());
    EXPECT_EQ(calls, (Calls{"g.OnDisable"}));
}

}  // namespace
