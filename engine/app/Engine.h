#pragma once
#include <csignal>
#include <filesystem>
#include <memory>

#include "engine/core/Math.h"
#include "engine/platform/PlatformSettings.h"

namespace eng {

class AudioModule;
class InputModule;
class PlatformModule;
class RenderModule;
class World;

struct EngineConfig {
    std::filesystem::path assetsDir;
    // A real window; otherwise headless.
    bool window = false;
    // Headless only: draw real pixels off-screen (screenshots) instead of through the null backend.
    bool offscreenPixels = false;
    // False: frames are simulated but not drawn.
    bool drawFrames = true;
    // Headless with pixels: the screen is drawn only when read (screenshots); see RenderSettings.
    bool drawOnDemand = false;
    // SDL audio (a device or SDL's dummy driver); otherwise the null backend on the game clock.
    bool sdlAudio = false;
    int width = 1920, height = 1080;
    unsigned seed = 1;
    PlatformSettings platform;
};

// A world with every engine module installed, in frame order, and the engine's component types
// registered. The executable and the test harness both run on it.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    World& world() { return *world_; }
    const EngineConfig& config() const { return config_; }
    RenderModule& render() { return *render_; }
    InputModule& input() { return *input_; }
    AudioModule& audio() { return *audio_; }
    PlatformModule& platform() { return *platform_; }

    // A flag a signal handler raises: every stepping call below then ends after the frame it is
    // in, so a long step still honours SIGTERM. Null: only the world's quit request ends them.
    void set_stopFlag(const volatile std::sig_atomic_t* flag) { stopFlag_ = flag; }
    bool stopping() const;

    void StepFrames(int frames);
    // Whole frames of the fixed step until at least this much game time has gone by.
    void AdvanceSeconds(float seconds);

    // Pointer events at screen pixels with the origin at the bottom left; they take effect in
    // the next frame's input step.
    void PointerDown(int finger, const Vector2& screen);
    void PointerMove(int finger, const Vector2& screen);
    void PointerUp(int finger);
    // Down, one frame, up, one frame.
    void Tap(const Vector2& screen, int finger = 0);
    // Down at from, a move each frame over seconds, up at to; steps the frames it needs.
    void Drag(const Vector2& from, const Vector2& to, float seconds, int finger = 0);

    bool SaveScreenshot(const std::filesystem::path& path);
    bool WriteDump(const std::filesystem::path& path);

private:
    EngineConfig config_;
    std::unique_ptr<World> world_;
    PlatformModule* platform_ = nullptr;
    AudioModule* audio_ = nullptr;
    InputModule* input_ = nullptr;
    RenderModule* render_ = nullptr;
    const volatile std::sig_atomic_t* stopFlag_ = nullptr;
};

// Every engine component type, under the name scene data uses. Safe to call more than once.
void RegisterEngineComponents();

}  // namespace eng
