/*
 * Runs the engine without a window through the test harness and checks what its users rely on:
 * taps that reach colliders, the scene dump, stopping on a signal and saved preferences. A test
 * creates a Harness first, because the objects made afterwards go into its world, then adds a
 * camera where screen positions matter, and moves time on with Step, a tap or the engine's long
 * steps.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/app/SceneDump.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

using namespace eng;

namespace {

// Counts the three mouse callbacks apart, so a test can tell a full click from a press or a
// release alone.
class PressCounter : public MonoBehaviour {
public:
    int downs = 0, ups = 0, clicks = 0;
    void OnMouseDown() override { ++downs; }
    void OnMouseUp() override { ++ups; }
    void OnMouseUpAsButton() override { ++clicks; }
};

GameObject* MakeCamera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->set_position({0, 0, -10});
    // Half the visible height in world units: 10.8 units over 1080 pixels make 100 pixels a unit,
    // which the expected rectangles rest on.
    cam->AddComponent<Camera>()->orthographicSize = 5.4f;
    return cam;
}

GameObject* MakeBox(const char* name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position(at);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->size = {2, 1};
    sr->set_spriteName(std::string("Test/") + name);
    go->AddComponent<BoxCollider>();
    return go;
}

}  // namespace

TEST(HarnessTest, TapsAtWorldPointsReachColliderCallbacks) {
    eng::testing::Harness h;
    MakeCamera();
    auto* counter = MakeBox("button", {3, 1, 0})->AddComponent<PressCounter>();
    h.Step();
    h.TapWorld({3, 1, 0});
    EXPECT_EQ(counter->downs, 1);
    EXPECT_EQ(counter->ups, 1);
    EXPECT_EQ(counter->clicks, 1);
    // The box is 2 units wide around x = 3, so it ends at x = 2, well away from this point.
    h.TapWorld({-3, 1, 0});
    EXPECT_EQ(counter->downs, 1) << "a tap beside the box reaches nothing";
}

TEST(HarnessTest, DumpListsObjectsWithScreenRectanglesFromTheTopLeft) {
    eng::testing::Harness h;
    MakeCamera();
    MakeBox("sofa", {0, 0, 0});
    GameObject* door = GameObject::Create("door");
    door->transform()->set_position({-5, 0, 0});
    door->AddComponent<BoxCollider>()->set_size({1, 2, 1});
    h.Step();
    const nlohmann::json dump = DumpScenes(h.world());
    // These point into dump, so the loops must bind by reference; a copied entry would be gone
    // after its pass.
    const nlohmann::json *sofa = nullptr, *doorEntry = nullptr;
    for (const auto& scene : dump["scenes"])
        for (const auto& o : scene["objects"]) {
            if (o["path"] == "sofa") sofa = &o;
            if (o["path"] == "door") doorEntry = &o;
        }
    ASSERT_NE(sofa, nullptr);
    ASSERT_NE(doorEntry, nullptr);
    // Left, top, width and height in pixels: the centre is at x = 960 - 500 = 460, so a door 100
    // wide and 200 high starts at 410 and at 540 - 100 = 440.
    const float doorRect[] = {410, 440, 100, 200};  // a collider without a renderer
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR((*doorEntry)["screenRect"][i].get<float>(), doorRect[i], 0.01f) << i;
    EXPECT_EQ((*sofa)["active"], true);
    // The list is compared whole and in order of adding, so it also shows that the transform is
    // not listed.
    EXPECT_EQ((*sofa)["components"], nlohmann::json({"SpriteRenderer", "BoxCollider"}));
    // 1080 px show 10.8 units: 100 px a unit, centred on a 1920x1080 screen.
    const auto& r = (*sofa)["screenRect"];
    ASSERT_TRUE(r.is_array());
    // The sofa is 2 by 1 units around the screen's centre: 960 - 100 = 860 and 540 - 50 = 490.
    EXPECT_NEAR(r[0].get<float>(), 860, 1);
    EXPECT_NEAR(r[1].get<float>(), 490, 1);
    EXPECT_NEAR(r[2].get<float>(), 200, 1);
    EXPECT_NEAR(r[3].get<float>(), 100, 1);
}

// Raises the stop flag a signal handler would, once the world has run a number of frames.
class SignalAfterFrames : public MonoBehaviour {
public:
    volatile std::sig_atomic_t* flag = nullptr;
    int frames = 0;
    void Update() override {
        // Fires once, on the frame where the count reaches 0. Both fields must be set before the
        // first Update, with frames at 1 or more: a count that starts at 0 goes negative and
        // passes the test by.
        if (--frames == 0) *flag = 1;
    }
};

TEST(HarnessTest, ASignalEndsEveryLongStepAfterTheFrameItCameIn) {
    struct Case {
        const char* step;
        std::function<void(Engine&)> run;
    };
    // Each step asks for an hour of running, so a step that ignored the flag would go on for some
    // 216000 frames.
    const Case cases[] = {
        {"wait", [](Engine& e) { e.AdvanceSeconds(3600); }},
        {"frames", [](Engine& e) { e.StepFrames(216000); }},
        {"drag", [](Engine& e) { e.Drag({0, 0}, {100, 100}, 3600); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        eng::testing::Harness h;
        volatile std::sig_atomic_t interrupted = 0;
        h.engine().set_stopFlag(&interrupted);
        auto* raiser = GameObject::Create("Raiser")->AddComponent<SignalAfterFrames>();
        raiser->flag = &interrupted;
        raiser->frames = 30;
        // The test looks at the difference, so it does not matter where the frame counter stands
        // when the step begins.
        const int before = Time::frameCount();
        c.run(h.engine());
        EXPECT_EQ(interrupted, 1);
        // The flag goes up in the 30th frame, which leaves ten frames of slack for the step to
        // notice it.
        EXPECT_LE(Time::frameCount() - before, 40);
    }
}

TEST(HarnessTest, PreferencesSurviveARestartOnTheSameDataFolder) {
    // This harness just lends its data folder; the two runs share a subfolder of it.
    eng::testing::Harness first;
    eng::testing::HarnessOptions again;
    again.dataDir = first.dataDir() / "shared";
    {
        // The inner scopes matter: leaving one destroys the harness, which is the quit that saves,
        // before the next one starts and reads. The missing key reads as 0 in the first run, so 1
        // is stored.
        eng::testing::Harness run(again);
        Preferences::SetInt("launches", Preferences::GetInt("launches") + 1);
    }
    {
        eng::testing::Harness run(again);
        EXPECT_EQ(Preferences::GetInt("launches"), 1) << "saved at quit, read on the next start";
    }
}
