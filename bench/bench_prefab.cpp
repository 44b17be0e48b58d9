// Loading a 1,000-object prefab from JSON text and instantiating it (goal: both under 10 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"

namespace {

// A typical game behaviour: a few plain fields and a reference into its own tree.
class Prop : public eng::MonoBehaviour {
public:
    int order = 0;
    float speed = 0;
    std::string title;
    eng::Vector3 offset{0, 0, 0};
    eng::Ref<eng::GameObject> anchor;
    // The names here are the keys that PrefabText writes into each component, so a field renamed
    // in one place has to be renamed in the other.
    static void Reflect(eng::FieldTable<Prop>& t) {
        t.Field("order", &Prop::order)
            .Field("speed", &Prop::speed)
            .Field("title", &Prop::title)
            .Field("offset", &Prop::offset)
            .Field("anchor", &Prop::anchor);
    }
};

// A root with 9 groups of 110 leaves and one behaviour on every object: 1,000 objects.
std::string PrefabText() {
    eng::Json root = {{"name", "Big"}, {"components", eng::Json::array()}, {"children", eng::Json::array()}};
    // Builds the one behaviour an object carries. The anchor is text in the prefab: the root
    // passes "@G0", a group "@." and a leaf its group's name, such as "@G3".
    auto prop = [](int i, const std::string& anchor) {
        return eng::Json{{"type", "Prop"},
                         {"order", i},
                         {"speed", i * 0.5},
                         {"title", "prop " + std::to_string(i)},
                         {"offset", {i * 0.1, 1, 0}},
                         {"anchor", anchor}};
    };
    root["components"].push_back(prop(0, "@G0"));
    // Numbers the objects in the order they are made, the root having taken 0. Group g gets 1 +
    // 111 * g, its leaves the next 110 numbers, so the last leaf of G8 gets 999.
    int n = 1;
    for (int g = 0; g < 9; ++g) {
        const std::string group = "G" + std::to_string(g);
        eng::Json node = {{"name", group},
                          {"transform", {{"position", {g, 0, 0}}}},
                          {"components", {prop(n++, "@.")}},
                          {"children", eng::Json::array()}};
        for (int leaf = 0; leaf < 110; ++leaf) {
            node["children"].push_back({{"name", "L" + std::to_string(leaf)},
                                        {"transform", {{"position", {0, leaf * 0.1, 0}}, {"scale", 0.5}}},
                                        {"components", {prop(n++, "@" + group)}}});
        }
        root["children"].push_back(std::move(node));
    }
    return root.dump();
}

// Each iteration's objects are destroyed outside the timing, then a frame runs, as in a running game,
// so the world's behaviour lists are compacted between iterations.
struct BenchWorld {
    // Runs once the world and the text exist. Prop has to be registered before the first Load, as
    // the prefab names its type by that string.
    BenchWorld() {
        eng::ComponentRegistry::Instance().Register<Prop>("Prop");
        eng::Debug::SetOutputEnabled(false);
    }
    eng::World world;
    // Built once per benchmark, so writing the JSON text stays out of the timing.
    const std::string text = PrefabText();
};

// Parses the text anew on each call, so a timed Load covers both the parsing and the building of
// the objects.
eng::GameObject* Load(const std::string& text) {
    return eng::SceneLoader::BuildPrefab(eng::Json::parse(text), "bench.json", "Big");
}

void BM_LoadPrefabFromJson(benchmark::State& state) {
    BenchWorld b;
    for (auto _ : state) {
        eng::GameObject* prefab = Load(b.text);
        benchmark::DoNotOptimize(prefab);
        state.PauseTiming();
        eng::DestroyImmediate(prefab);
        b.world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadPrefabFromJson)->Unit(benchmark::kMillisecond);

// The prefab is loaded once, before the clock starts, and stays alive as the source of each copy;
// the copies alone are destroyed.
void BM_InstantiatePrefab(benchmark::State& state) {
    BenchWorld b;
    eng::GameObject* prefab = Load(b.text);
    for (auto _ : state) {
        eng::GameObject* copy = eng::Instantiate(prefab);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        eng::DestroyImmediate(copy);
        b.world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiatePrefab)->Unit(benchmark::kMillisecond);

// Times both steps together.
void BM_LoadAndInstantiatePrefab(benchmark::State& state) {
    BenchWorld b;
    const size_t before = b.world.objectCount();
    size_t objects = 0;
    for (auto _ : state) {
        eng::GameObject* prefab = Load(b.text);
        eng::GameObject* copy = eng::Instantiate(prefab);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        // Counted while prefab and copy are both alive; after the destruction below the difference
        // would no longer show them.
        objects = b.world.objectCount() - before;
        eng::DestroyImmediate(copy);
        eng::DestroyImmediate(prefab);
        b.world.Step();
        state.ResumeTiming();
    }
    // Halved because the count covers the prefab and its copy: 2,000 new objects give 1,000, which
    // confirms the size of the prefab.
    state.counters["objects_per_copy"] = static_cast<double>(objects / 2);
}
BENCHMARK(BM_LoadAndInstantiatePrefab)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
