// The painting boards' hot path: a frame in which the finger moves across a board and the board
// runs its drag step, on the party room's shipped boards.
#include <benchmark/benchmark.h>

#ifndef PLAYHOUSE_ASSETS_DIR
#define PLAYHOUSE_ASSETS_DIR PLAYHOUSE_FIXTURES_DIR "/../../assets"
#endif
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/interaction/DontDestory.h"
#include "game/interaction/MyGlobal.h"

namespace {

// The shipped main scene in the party room, the camera over the board at `path`, a finger down
// on its left half.
struct PaintCorner {
    eng::testing::Harness h{eng::testing::HarnessOptions::Undrawn()};
    eng::Transform* board = nullptr;

    explicit PaintCorner(const std::string& path) {
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Advance(1);
        DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::GameRoom, true);
        h.Advance(5);
        board = MyGlobal::Instance()->ActiveScene_Tf()->Find(path);
        eng::Transform* cam = eng::Camera::main()->transform();
        cam->set_position({board->position().x, cam->position().y, cam->position().z});
        h.Step();
        h.PressWorld(0, At(0));
        h.Step();
    }

    // Back and forth over the middle of the board, a 30-pixel step each time.
    eng::Vector3 At(int step) const {
        const float x = -0.9f + 0.3f * static_cast<float>(step % 7);
        return board->position() + eng::Vector3(x, 0.1f * static_cast<float>(step % 3), 0);
    }
};

void Drag(benchmark::State& state, const std::string& path) {
    PaintCorner corner(path);
    int step = 0;
    for (auto _ : state) {
        corner.h.MoveWorld(0, corner.At(++step));
        corner.h.Step();
    }
}

void BM_FramePaintingOnTheBoard(benchmark::State& state) { Drag(state, "PaintBoard/Canvas/RawImage_IgnoreUI"); }
BENCHMARK(BM_FramePaintingOnTheBoard)->Unit(benchmark::kMicrosecond);

void BM_FrameDrawingOnTheChalkBoard(benchmark::State& state) { Drag(state, "ChalkBoard"); }
BENCHMARK(BM_FrameDrawingOnTheChalkBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
