/*
 * Turns parsed options into one run of the game, from opening the engine to the exit code. RunApp
 * checks for a display, installs the signal handlers, builds the Engine, lets the game register
 * its components and loads the start scene; then a script, the headless loop or the paced window
 * loop steps the world. SIGINT and SIGTERM only raise a flag that the engine watches, so an
 * interrupted run still writes a requested dump and shuts the world down.
 */
#include "engine/app/App.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/app/Engine.h"
#include "engine/app/Script.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/render/RenderModule.h"

namespace eng {

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnSignal(int) { interrupted = 1; }

constexpr const char* kHeadlessHint =
    "To run without a display: ./play --headless --seconds 10 --dump out.json\n"
    "(or build/release/app/playhouse --headless ...; see --help)\n";

// A variable that is set but empty counts as no display.
bool DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

EngineConfig ConfigFor(const AppOptions& o) {
    EngineConfig c;
    c.assetsDir = PLAYHOUSE_ASSETS_DIR;
    c.window = !o.headless;
    c.offscreenPixels = o.headless;
    c.drawOnDemand = o.headless && !o.drawEveryFrame;
    c.sdlAudio = !o.headless;
    c.width = o.width;
    c.height = o.height;
    // seedGiven tells an explicit seed of 0 from no seed at all; without one, the tick count
    // varies the seed between runs.
    c.seed = o.seedGiven ? o.seed : static_cast<unsigned>(SDL_GetTicks() ^ 0x5eed);
    c.platform.dataDir = o.dataDir;
    c.platform.clock = o.clock;
    c.platform.language = o.language;
    c.platform.safeArea = o.safeArea;
    c.platform.http.allowLoopbackHttp = o.loopbackHttp;
    return c;
}

// Script points are top-left pixels; the engine's screen has its origin at the bottom left.
Vector2 FromTopLeft(float x, float y, int height) { return {x, static_cast<float>(height) - y}; }

// Steps that parsed still run when others had errors; the errors are logged first and only turn
// the result to false. The frame and second limits are not consulted here, so the script alone
// sets the length of the run.
bool RunScript(Engine& engine, const AppOptions& o) {
    std::ifstream in(o.scriptFile);
    if (!in) {
        Debug::LogError("Cannot read the script " + o.scriptFile);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const ParsedScript script = ParseScript(text.str(), o.scriptFile);
    for (const auto& e : script.errors) Debug::LogError(e);
    const int h = o.height;
    for (const ScriptStep& s : script.steps) {
        if (engine.stopping()) break;
        switch (s.kind) {
            case ScriptStep::Kind::Wait: engine.AdvanceSeconds(s.seconds); break;
            case ScriptStep::Kind::Frames: engine.StepFrames(s.frames); break;
            case ScriptStep::Kind::Down: engine.PointerDown(s.finger, FromTopLeft(s.x1, s.y1, h)); break;
            case ScriptStep::Kind::Move: engine.PointerMove(s.finger, FromTopLeft(s.x1, s.y1, h)); break;
            case ScriptStep::Kind::Up: engine.PointerUp(s.finger); break;
            case ScriptStep::Kind::Tap: engine.Tap(FromTopLeft(s.x1, s.y1, h)); break;
            case ScriptStep::Kind::Drag:
                engine.Drag(FromTopLeft(s.x1, s.y1, h), FromTopLeft(s.x2, s.y2, h), s.seconds);
                break;
            case ScriptStep::Kind::Screenshot:
                // A script may ask for a picture before any wait; one frame is stepped first so
                // that the scene has run before it is saved.
                if (engine.render().frameCount() == 0) engine.StepFrames(1);
                engine.SaveScreenshot(s.path);
                break;
            case ScriptStep::Kind::Dump: engine.WriteDump(s.path); break;
        }
    }
    return script.errors.empty();
}

// Checked before each frame, so a limit of 0 frames runs none. With neither limit set this stays
// false and the loop ends only through stopping().
bool LimitReached(const Engine& engine, const AppOptions& o, int frames) {
    if (o.frames && frames >= *o.frames) return true;
    const World& w = const_cast<Engine&>(engine).world();
    // The small tolerance keeps a sum of steps that lands a hair short of the limit from costing
    // one more frame.
    return o.seconds && w.time().unscaledTime >= *o.seconds - 1e-6;
}

void RunHeadless(Engine& engine, const AppOptions& o) {
    for (int frames = 0; !LimitReached(engine, o, frames) && !engine.stopping(); ++frames)
        engine.StepFrames(1);
}

void RunWindowed(Engine& engine, const AppOptions& o) {
    // Paced to 60 frames a second; a long stall counts as at most 0.1 s of game time.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double frameSeconds = 1.0 / 60.0;
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frames = 0; !LimitReached(engine, o, frames) && !engine.stopping(); ++frames) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = std::min(0.1, static_cast<double>(now - last) / frequency);
        last = now;
        // The first pass measures almost no elapsed time, so the lower bound keeps the step above
        // zero.
        engine.world().Step(static_cast<float>(std::max(dt, 1e-4)));
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        // Sleeps for what is left of the frame, cut to whole milliseconds: 6 ms of work leaves
        // 10.67 ms, so the delay is 10.
        if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
    }
}

}  // namespace

int RunApp(const AppOptions& options, const AppHooks& hooks) {
    if (!options.headless && !DisplayAvailable()) {
        std::fprintf(stderr, "No display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n%s",
                     kHeadlessHint);
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    Engine engine(ConfigFor(options));
    // The engine keeps only the pointer; the flag is a global, so it outlives the engine. A signal
    // that came while the engine was being built is still seen here.
    engine.set_stopFlag(&interrupted);
    if (!engine.render().ok()) {
        std::fprintf(stderr, "The screen could not be opened: %s\n%s", engine.render().error().c_str(),
                     kHeadlessHint);
        return 1;
    }
    // Must come before LoadScene, so that the start scene can use the game's component types.
    if (hooks.registerComponents) hooks.registerComponents();
    engine.world().LoadScene(hooks.startScene);

    bool scriptOk = true;
    // A script takes precedence over both loops, and in a window it steps without RunWindowed's
    // pacing.
    if (!options.scriptFile.empty())
        scriptOk = RunScript(engine, options);
    else if (options.headless)
        RunHeadless(engine, options);
    else
        RunWindowed(engine, options);

    // The dump reads the loaded scenes, so it has to be written before Shutdown.
    if (!options.dumpFile.empty()) engine.WriteDump(options.dumpFile);
    engine.world().Shutdown();
    // Exit codes: 0 for a clean run, 1 when no display or screen could be opened, 2 when the
    // script was unreadable or had errors.
    return scriptOk ? 0 : 2;
}

}  // namespace eng
