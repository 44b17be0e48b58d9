// Scene switches of the shipped game drawn every frame at 1920x1080 on the off-screen SDL
// backend: the worst frame of each switch, by day (the darkness layer transparent) and by night
// (the layer half dark over the whole view), with the OpenGL renderer and with SDL's software
// renderer (the one a machine without a GL driver gets).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/render/RenderModule.h"
#include "game/GameComponents.h"
#include "game/interaction/DontDestory.h"

namespace {

namespace fs = std::filesystem;

// A frame this long shows as a stall.
constexpr double kWorstFrameGoalMs = 100;
constexpr SceneNameType kRooms[] = {SceneNameType::BedRoom, SceneNameType::Keting, SceneNameType::Canting,
                                    SceneNameType::GameRoom, SceneNameType::Garden};
constexpr float kSecondsPerRoom = 4;

double StepMs(eng::Engine& engine) {
    const auto start = std::chrono::steady_clock::now();
    engine.StepFrames(1);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void SceneSwitch(benchmark::State& state, const char* renderer, bool night) {
    // SDL takes the renderer from the environment before our own choice of driver.
    setenv("SDL_RENDER_DRIVER", renderer, 1);
    std::string pattern = (fs::temp_directory_path() / "playhouse-bench-XXXXXX").string();
    const fs::path data = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
    const bool logs = eng::Debug::OutputEnabled();
    eng::Debug::SetOutputEnabled(false);
    double worst = 0, total = 0;
    int frames = 0;
    std::string backend;
    for (auto _ : state) {
        eng::EngineConfig config;
        config.assetsDir = PLAYHOUSE_ASSETS_DIR;
        config.offscreenPixels = true;
        config.platform.dataDir = data;
        eng::Engine engine(config);
        backend = engine.render().backendName();
        RegisterGameComponents();
        DontDestory::isDay = !night;
        engine.world().LoadScene("Main");
        engine.AdvanceSeconds(1);
        for (SceneNameType room : kRooms) {
            DontDestory::Instance()->LoadSceneFakeAsync(room, true);
            for (int i = 0; i < static_cast<int>(kSecondsPerRoom * 60); ++i, ++frames) {
                const double ms = StepMs(engine);
                worst = std::max(worst, ms);
                total += ms;
            }
        }
    }
    DontDestory::isDay = true;
    eng::Debug::SetOutputEnabled(logs);
    unsetenv("SDL_RENDER_DRIVER");
    std::error_code ec;
    fs::remove_all(data, ec);
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = total / std::max(frames, 1);
    state.counters["goal_worst_ms"] = kWorstFrameGoalMs;
    state.SetLabel(backend + (worst < kWorstFrameGoalMs ? " (goal met)" : " (GOAL MISSED)"));
}
BENCHMARK_CAPTURE(SceneSwitch, OpenGlDay, "opengl", false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(SceneSwitch, OpenGlNight, "opengl", true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(SceneSwitch, SoftwareDay, "software", false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(SceneSwitch, SoftwareNight, "software", true)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
