// The interaction core's two hot paths: the release of an item in a full room (doll pass, drop
// search, landing, depth sort) and the touch routing of ten held fingers among 1,000 items.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// The harness finds the shipped assets next to the test fixtures.
#ifndef PLAYHOUSE_ASSETS_DIR
#define PLAYHOUSE_ASSETS_DIR PLAYHOUSE_FIXTURES_DIR "/../../assets"
#endif
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/interaction/DragMoveCam.h"
#include "game/interaction/Goods.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/MyGroundLine.h"
#include "game/interaction/TouchFrame.h"
#include "game/interaction/Vessel.h"

namespace {

constexpr int kReceptors = 300;
constexpr int kItems = 1000;
constexpr int kFingers = 10;

// Draws from one shared random stream, so the order of the calls decides the layout: one more draw
// anywhere shifts all those after it. Inside braces the order is fixed, x before y.
float R(float lo, float hi) { return eng::Random::Range(lo, hi); }

// A room 40 units wide with its ground line, 300 receptors of mixed titles, capacities and
// surfaces, and 1,000 items spread over it, the per-scene singletons in place.
struct Room {
    // Declared first, so it is built before the objects below and outlives the item pointers.
    eng::testing::Harness h;
    eng::GameObject* root = nullptr;
    std::vector<Goods*> items;

    Room() {
        eng::GameObject* camGo = eng::GameObject::Create("Main Camera");
        camGo->tag = "MainCamera";
        camGo->AddComponent<eng::Camera>()->orthographicSize = 5.4f;
        camGo->transform()->set_position({0, 0, -10});
        root = eng::GameObject::Create("FoodTest");
        Place("Left", {-20, 0, 0});
        Place("Right", {20, -5, 0});
        // The line runs from x -20 to 20 at the object's height, y -2. Items and receptors are
        // placed within x -19 to 19, so there is ground under or above each of them.
        Place("GroundLine", {0, -2, 0})->AddComponent<eng::EdgeCollider2D>()->set_points({{-20, 0}, {20, 0}});
        eng::GameObject* globals = eng::GameObject::Create("Globals");
        // Kept inactive while it is put together, so that sceneObj is set and all five components
        // are present before the object becomes active.
        globals->SetActive(false);
        globals->AddComponent<MyGlobal>()->sceneObj = {eng::Ref<eng::GameObject>(root)};
        globals->AddComponent<TouchFrame>();
        globals->AddComponent<MoveCam>();
        globals->AddComponent<HitSth>();
        globals->AddComponent<MyGroundLine>();
        globals->SetActive(true);
        // A fixed seed, set before the first draw, gives the same room on each run and keeps the
        // figures comparable.
        eng::Random::InitState(11);
        const _MyTitleEnum titles[] = {_MyTitleEnum::shelf, _MyTitleEnum::food, _MyTitleEnum::chair, _MyTitleEnum::rock};
        for (int i = 0; i < kReceptors; ++i) AddReceptor(titles[i % 4], i);
        for (int i = 0; i < kItems; ++i) AddItem(i);
        h.Step(3);
        // Put back after the three frames so the view starts from a known place; the fingers are
        // given in screen pixels, and what lies under them depends on the camera.
        camGo->transform()->set_position({0, 0, -10});
    }

    eng::GameObject* Place(const std::string& name, const eng::Vector3& p) {
        eng::GameObject* go = eng::GameObject::Create(name, root->transform());
        go->transform()->set_position(p);
        return go;
    }

    // The index picks the variant: 75 receptors of each title, 100 with maxCount 1, and 60 with
    // two points. As 4, 3 and 5 share no factor, the mix repeats after 60 receptors and each title
    // meets each variant.
    void AddReceptor(_MyTitleEnum title, int i) {
        eng::GameObject* go = Place("Receptor", {R(-19, 19), R(-4.5f, 4), 0});
        go->AddComponent<eng::BoxCollider2D>()->set_size({R(0.5f, 3), R(0.2f, 1)});
        Vessel* v = go->AddComponent<Vessel>();
        v->Mytitle = title;
        v->maxCount = i % 3 == 0 ? 1 : -1;
        if (i % 5 == 0) {
            for (float x : {-0.5f, 0.5f})
                eng::GameObject::Create("P", go->transform())->transform()->set_localPosition({x, 0.1f, 0});
            // Has to equal the number of "P" children made just above.
            v->pointCount = 2;
        }
    }

    void AddItem(int i) {
        eng::GameObject* go = Place("Item" + std::to_string(i), {R(-19, 19), R(-4, 4), R(-4, 4)});
        go->AddComponent<eng::SpriteRenderer>();
        go->AddComponent<eng::BoxCollider>()->set_size({0.6f, 0.6f, 1});
        Goods* g = go->AddComponent<Goods>();
        go->AddComponent<DragMoveCam>();
        g->canMove = true;
        // Holds all four titles the receptors are given, besides the two for the ground, so no
        // receptor has a title that is missing from the list.
        g->hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::groundVessel, _MyTitleEnum::rock, _MyTitleEnum::chair,
                        _MyTitleEnum::shelf, _MyTitleEnum::food};
        items.push_back(g);
    }
};

// Times MouseUp alone; taking the item out and moving it to its drop point happen while the clock
// is paused. With 1,000 items and 512 drop points, item 0 is dropped at point 0 first and at point
// 488 the next time, and a pairing comes back after 64,000 releases.
void BM_ReleaseAmong300ReceptorsAnd1000Items(benchmark::State& state) {
    Room room;
    std::vector<eng::Vector3> drops;
    for (int i = 0; i < 512; ++i) drops.push_back({R(-19, 19), R(-3, 5), -6});
    size_t i = 0;
    for (auto _ : state) {
        Goods* g = room.items[i % room.items.size()];
        state.PauseTiming();
        // After 1,000 releases the items come round again, each where its last release left it, so
        // it is taken out before it gets its new position.
        g->OutVessel(true);
        g->transform()->set_position(drops[i % drops.size()]);
        state.ResumeTiming();
        g->MouseUp();
        ++i;
    }
}
BENCHMARK(BM_ReleaseAmong300ReceptorsAnd1000Items)->Unit(benchmark::kMicrosecond);

// Presses and moves are separated by a frame, so the fingers are down before they shift by 10 and
// 20 pixels. They start 160 pixels apart, from x 150 to 1590. The loop then calls the router's
// Update directly, without stepping the world, which leaves the rest of a frame out of the figure.
void BM_RouteTenHeldFingersAmong1000Items(benchmark::State& state) {
    Room room;
    for (int f = 0; f < kFingers; ++f) room.h.Press(f, {150.0f + 160 * f, 500});
    room.h.Step(1);
    for (int f = 0; f < kFingers; ++f) room.h.Move(f, {160.0f + 160 * f, 520});
    room.h.Step(1);
    TouchFrame* router = TouchFrame::Instance();
    for (auto _ : state) router->Update();
    // Shows how many touches the router still holds at the end; fewer than kFingers would mean the
    // loop measured a lighter load than its name says.
    state.counters["held"] = static_cast<double>(router->pressedTouchItems.size());
}
BENCHMARK(BM_RouteTenHeldFingersAmong1000Items)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
