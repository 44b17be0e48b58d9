// 3D touch pick: the collider under a screen point among 2,000 box colliders, through the camera
// as the input step does it for the primary pointer every frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/ColliderPicker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

constexpr int kBoxes = 2000;
constexpr int kPoints = 256;

float R(float lo, float hi) { return eng::Random::Range(lo, hi); }

// A 1920x1080 screen over a room 19.2 x 10.8 units wide, with props of half a unit to a unit,
// some turned, some parented, spread over depths as a room's props are.
struct Room {
    eng::World world;
    std::vector<eng::Vector2> points;

    Room() {
        eng::Screen::SetSize(1920, 1080);
        eng::GameObject* cam = eng::GameObject::Create("Camera");
        cam->transform()->set_position({0, 0, -10});
        cam->AddComponent<eng::Camera>()->orthographicSize = 5.4f;
        eng::Random::InitState(7);
        eng::GameObject* group = nullptr;
        for (int i = 0; i < kBoxes; ++i) {
            if (i % 10 == 0) {
                group = eng::GameObject::Create("Group");
                group->transform()->set_position({R(-8.0f, 8.0f), R(-4.0f, 4.0f), 0});
            }
            eng::GameObject* go = eng::GameObject::Create("Prop", group->transform());
            go->transform()->set_localPosition({R(-1.5f, 1.5f), R(-1.0f, 1.0f), R(-5.0f, 5.0f)});
            if (R(0, 1) < 0.3f) go->transform()->set_localEulerAngles({0, 0, R(0, 360)});
            go->AddComponent<eng::BoxCollider>()->set_size({R(0.5f, 1.0f), R(0.5f, 1.0f), 0.2f});
        }
        for (int i = 0; i < kPoints; ++i) points.push_back({R(0, 1920), R(0, 1080)});
    }
};

void BM_PickAmong2000Boxes(benchmark::State& state) {
    Room room;
    eng::ColliderPicker picker;
    int i = 0, found = 0;
    for (auto _ : state) {
        eng::GameObject* hit = picker.Pick(room.points[i++ % kPoints]);
        found += hit != nullptr;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_rate"] =
        benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PickAmong2000Boxes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
