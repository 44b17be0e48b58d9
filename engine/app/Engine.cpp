/*
 * Assembles a World with its modules and offers the calls that drive it by frames, game time and
 * simulated pointer input. The constructor registers component types, creates the world, then
 * seeds the random source and sets the screen size before adding modules. The stepping calls all
 * end in World::Step and check stopping() before each frame, so a quit request or a raised stop
 * flag cuts long sequences short.
 */
#include "engine/app/Engine.h"

#include <algorithm>
#include <fstream>

#include "engine/app/SceneDump.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/ResourceCache.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/platform/PlatformModule.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiModule.h"

namespace eng {

namespace {

RenderSettings RenderSettingsFor(const EngineConfig& c) {
    RenderSettings s;
    // Off-screen pixels need the SDL backend just as a window does; the null one is used only when
    // neither is wanted.
    s.backend = (c.window || c.offscreenPixels) ? RenderBackendKind::Sdl : RenderBackendKind::Null;
    s.headless = !c.window;
    s.width = c.width;
    s.height = c.height;
    s.drawFrames = c.drawFrames;
    // Drawing on demand is ignored with a window, where frames have to appear as they are made.
    s.drawOnDemand = c.drawOnDemand && !c.window;
    return s;
}

}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    RegisterEngineComponents();
    WorldSettings ws;
    ws.assetsDir = config_.assetsDir;
    world_ = std::make_unique<World>(ws);
    Random::InitState(config_.seed);
    Screen::SetSize(config_.width, config_.height);

    // Added in frame order: the resource cache, queues and clocks first, then physics, input, UI,
    // drawing.
    ResourceCache::Of(*world_);
    PlatformSettings ps = config_.platform;
    // A platform screen size of zero means it was not set, so the engine's size is used; each side
    // is filled in on its own.
    if (ps.screenWidth == 0) ps.screenWidth = config_.width;
    if (ps.screenHeight == 0) ps.screenHeight = config_.height;
    // The world owns its modules; the pointers kept here are plain references that must not be
    // used once world_ is gone.
    platform_ = world_->AddModule(std::make_unique<PlatformModule>(ps));
    AudioSettings as;
    as.backend = config_.sdlAudio ? AudioBackend::Sdl : AudioBackend::Null;
    audio_ = world_->AddModule(std::make_unique<AudioModule>(as));
    world_->AddModule(std::make_unique<Physics2DModule>());
    render_ = world_->AddModule(std::make_unique<RenderModule>(RenderSettingsFor(config_)));
    input_ = world_->AddModule(std::make_unique<InputModule>());
    world_->AddModule(std::make_unique<UiModule>());
}

// Covers exits without an explicit Shutdown, such as RunApp's return when the screen fails to
// open. After a normal run this is the second call on the same world.
Engine::~Engine() {
    if (world_) world_->Shutdown();
}

bool Engine::stopping() const { return world_->quitRequested() || (stopFlag_ && *stopFlag_); }

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames && !stopping(); ++i) world_->Step();
}

void Engine::AdvanceSeconds(float seconds) {
    // The end time is fixed once, less a tolerance for rounding in the summed steps. Zero seconds
    // therefore steps no frame.
    const double end = world_->time().unscaledTime + seconds - 1e-6;
    while (world_->time().unscaledTime < end && !stopping()) world_->Step();
}

void Engine::PointerDown(int finger, const Vector2& screen) { input_->InjectDown(finger, screen); }
void Engine::PointerMove(int finger, const Vector2& screen) { input_->InjectMove(finger, screen); }
void Engine::PointerUp(int finger) { input_->InjectUp(finger); }

// Press and release each get their own frame, because injected events take effect in the next
// frame's input step.
void Engine::Tap(const Vector2& screen, int finger) {
    PointerDown(finger, screen);
    StepFrames(1);
    PointerUp(finger);
    StepFrames(1);
}

void Engine::Drag(const Vector2& from, const Vector2& to, float seconds, int finger) {
    PointerDown(finger, from);
    StepFrames(1);
    // Counts 60 moves a second, rounded: 0.25 s gives 15.5, cut to 15 moves. At least one move is
    // made, and the last has a fraction of 1, so it lands on the end point.
    const int frames = std::max(1, static_cast<int>(seconds * 60.0f + 0.5f));
    for (int i = 1; i <= frames && !stopping(); ++i) {
        PointerMove(finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        StepFrames(1);
    }
    // Runs even when the moves were cut short, so the finger is not left down.
    PointerUp(finger);
    StepFrames(1);
}

bool Engine::SaveScreenshot(const std::filesystem::path& path) { return render_->SaveScreenshot(path); }

bool Engine::WriteDump(const std::filesystem::path& path) {
    std::ofstream out(path);
    if (!out) {
        Debug::LogError("Cannot write the dump to " + path.string());
        return false;
    }
    out << DumpScenes(*world_).dump(2) << '\n';
    return static_cast<bool>(out);
}

}  // namespace eng
