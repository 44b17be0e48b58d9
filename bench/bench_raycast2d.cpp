// RaycastAll straight down through a scene of 500 2D box colliders.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"

namespace {

// `columns` x `rows` unit boxes, 1.5 units apart; the ray goes down the middle column.
struct Scene {
    Scene(int columns, int rows) {
        world.AddModule(std::make_unique<eng::Physics2DModule>());
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r) {
                eng::GameObject* go = eng::GameObject::Create("box");
                // Dividing in integers puts column columns / 2 at x 0: with 25 columns, c - 12
                // runs from -12 to 12, so x runs from -18 to 18. Rows go down from y 0, the 20th
                // at -28.5. The rays start at x 0.2, inside the middle box's half width of 0.5 and
                // short of the next box's edge at 1.
                go->transform()->set_position({(c - columns / 2) * 1.5f, -r * 1.5f, 0});
                go->AddComponent<eng::BoxCollider2D>();
            }
        world.Step();
        world.Step();
    }
    eng::World world;
};

void RaycastAllGrid(benchmark::State& state) {
    Scene scene(25, 20);
    size_t hits = 0;
    for (auto _ : state) {
        auto result = eng::Physics2D::RaycastAll({0.2f, 10}, {0, -1});
        // Overwritten on each pass, so the counter shows the hits of one cast and not a sum.
        hits = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(RaycastAllGrid)->Unit(benchmark::kMicrosecond);

void RaycastNonAllocGrid(benchmark::State& state) {
    Scene scene(25, 20);
    // Kept outside the loop so that its storage can serve again from cast to cast.
    std::vector<eng::RaycastHit2D> hits;
    for (auto _ : state) {
        eng::Physics2D::RaycastNonAlloc({0.2f, 10}, {0, -1}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(RaycastNonAllocGrid)->Unit(benchmark::kMicrosecond);

// The worst case: all 500 stacked under the ray, every one a hit.
void RaycastAllColumn(benchmark::State& state) {
    // With one column, 1 / 2 is 0 and every box sits at x 0, the last at y -748.5.
    Scene scene(1, 500);
    std::vector<eng::RaycastHit2D> hits;
    for (auto _ : state) {
        eng::Physics2D::RaycastNonAlloc({0.2f, 10}, {0, -1}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(RaycastAllColumn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
