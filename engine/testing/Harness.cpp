/*
 * Builds an engine from test options, turns world points into screen points for the finger calls,
 * and undoes its own set-up when destroyed. The log output switch is shared beyond the harness, so
 * its old value is saved first and put back last. World points go through the main camera as it
 * stands at the time of the call.
 */
#include "engine/testing/Harness.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace eng::testing {

namespace {

std::filesystem::path MakeTempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "playhouse-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so `pattern` is the folder's path
    // afterwards.
    if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path() / "playhouse-test";
    return pattern;
}

}  // namespace

Harness::Harness(HarnessOptions options) {
    previousOutput_ = Debug::OutputEnabled();
    // Set before the engine is made, so its start-up lines follow `printLog` too.
    Debug::SetOutputEnabled(options.printLog);
    dataDir_ = options.dataDir;
    if (dataDir_.empty()) {
        dataDir_ = MakeTempDataDir();
        ownsDataDir_ = true;
    }
    EngineConfig config;
    config.assetsDir = options.assetsDir;
    config.offscreenPixels = options.offscreenPixels;
    config.drawFrames = options.drawFrames;
    config.width = options.width;
    config.height = options.height;
    config.seed = options.seed;
    config.platform.dataDir = dataDir_;
    config.platform.recordOpenedUrls = true;
    config.platform.http.allowLoopbackHttp = true;
    engine_ = std::make_unique<Engine>(std::move(config));
}

Harness::~Harness() {
    // The engine goes first, while its data folder still exists.
    engine_.reset();
    if (ownsDataDir_) {
        std::error_code ec;
        // With `ec`, a failed removal is ignored rather than thrown out of the destructor.
        std::filesystem::remove_all(dataDir_, ec);
    }
    Debug::SetOutputEnabled(previousOutput_);
}

Vector2 Harness::WorldToScreen(const Vector3& world) const {
    Camera* cam = Camera::main();
    if (!cam) {
        Debug::LogError("Harness: no main camera to map a world point to the screen");
        // A press or tap still goes ahead after this, at the bottom-left corner.
        return {0, 0};
    }
    const Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

void Harness::PressWorld(int finger, const Vector3& world) { Press(finger, WorldToScreen(world)); }
void Harness::MoveWorld(int finger, const Vector3& world) { Move(finger, WorldToScreen(world)); }

void Harness::TapWorld(const Vector3& world) { Tap(WorldToScreen(world)); }

void Harness::DragWorld(const Vector3& from, const Vector3& to, float seconds, int finger) {
    // Both ends are mapped before the drag starts, so a camera moving during it does not shift
    // them.
    Drag(WorldToScreen(from), WorldToScreen(to), seconds, finger);
}

void Harness::LoadScene(std::string_view name) {
    world().LoadScene(std::string(name));
    Step();
}

GameObject* Harness::Find(std::string_view nameOrPath) const {
    return GameObject::Find(nameOrPath);
}

}  // namespace eng::testing
