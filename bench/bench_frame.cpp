// One frame of a busy world: 2,000 objects with an updating behaviour, 500 running tweens and
// 500 waiting routines. Reports the time per frame and the heap allocations per frame, counted
// by replacing the global operator new.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/time/Routine.h"
#include "engine/tween/TransformTweens.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// g++ sees malloc behind our operator new and takes the free below for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr int kObjects = 2000, kTweens = 500, kRoutines = 500;

class Drifter : public eng::MonoBehaviour {
public:
    float phase = 0;
    int ticks = 0;
    void Update() override { phase += eng::Time::deltaTime(); }

    eng::Routine Tick(float every) {
        for (;;) {
            co_await eng::WaitForSeconds(every);
            ++ticks;
        }
    }
};

void BM_Frame(benchmark::State& state) {
    const long long atSetup = allocations.load();
    eng::World world;
    std::vector<Drifter*> drifters;
    for (int i = 0; i < kObjects; ++i)
        drifters.push_back(eng::GameObject::Create("drifter")->AddComponent<Drifter>());
    for (int i = 0; i < kTweens; ++i)
        eng::DOLocalMoveX(drifters[i]->transform(), 5, 1 + 0.01f * i).SetLoops(-1, eng::LoopType::Yoyo);
    for (int i = 0; i < kRoutines; ++i) drifters[i]->StartCoroutine(drifters[i]->Tick(0.05f * (i % 20 + 1)));
    for (int i = 0; i < 120; ++i) world.Step();  // past every first-frame cost

    const long long before = allocations.load();
    // Shows the counter at work: building the world allocates plenty.
    state.counters["setup_allocs"] = static_cast<double>(before - atSetup);
    for (auto _ : state) world.Step();
    const long long after = allocations.load();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(state.iterations()));
    state.counters["routines"] = static_cast<double>(world.routines().runningCount());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
