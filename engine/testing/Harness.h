#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/app/Engine.h"
#include "engine/core/Debug.h"
#include "engine/core/Math.h"

namespace eng {

class GameObject;
class World;

namespace testing {

struct HarnessOptions {
    int width = 1920, height = 1080;
    unsigned seed = 1;
    // Draw real pixels through the off-screen SDL backend (for screenshots); null backend otherwise.
    bool offscreenPixels = false;
    // False: frames are simulated but not drawn, for long random-play runs that check game state only.
    bool drawFrames = true;
    std::filesystem::path assetsDir = PLAYHOUSE_ASSETS_DIR;
    // Empty: a fresh temporary folder, removed with the harness.
    std::filesystem::path dataDir;
    // Print log lines as well as capturing them.
    bool printLog = false;

    // The defaults with drawing off.
    static HarnessOptions Undrawn() {
        HarnessOptions o;
        o.drawFrames = false;
        return o;
    }
};

// The engine run headless for a test: null backends (unless pixels are asked for), a fixed 1/60 s
// frame, a seeded random source, a chosen screen size, and a log capture.
class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    World& world() { return engine_->world(); }
    Engine& engine() { return *engine_; }
    const LogCapture& log() const { return log_; }
    LogCapture& log() { return log_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void Step(int frames = 1) { engine_->StepFrames(frames); }
    void Advance(float seconds) { engine_->AdvanceSeconds(seconds); }

    // Fingers at screen pixels (origin bottom-left) or at world points under the main camera.
    // Each takes effect in the next frame; Tap and Drag step the frames they need.
    void Press(int finger, const Vector2& screen) { engine_->PointerDown(finger, screen); }
    void Move(int finger, const Vector2& screen) { engine_->PointerMove(finger, screen); }
    void Release(int finger) { engine_->PointerUp(finger); }
    void PressWorld(int finger, const Vector3& world);
    void MoveWorld(int finger, const Vector3& world);
    void Tap(const Vector2& screen) { engine_->Tap(screen); }
    void TapWorld(const Vector3& world);
    // Down at from, moves each frame over seconds, up at to.
    void Drag(const Vector2& from, const Vector2& to, float seconds, int finger = 0) {
        engine_->Drag(from, to, seconds, finger);
    }
    void DragWorld(const Vector3& from, const Vector3& to, float seconds, int finger = 0);
    Vector2 WorldToScreen(const Vector3& world) const;

    // Loads an engine scene in single mode and steps the frame that builds it.
    void LoadScene(std::string_view name);
    GameObject* Find(std::string_view nameOrPath) const;
    bool Screenshot(const std::filesystem::path& path) { return engine_->SaveScreenshot(path); }

private:
    LogCapture log_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    bool previousOutput_ = true;
    std::unique_ptr<Engine> engine_;
};

}  // namespace testing
}  // namespace eng
