#pragma once
#include <functional>
#include <string>

#include "engine/app/AppOptions.h"

namespace eng {

struct AppHooks {
    // Registers the game's component types (after the engine's).
    std::function<void()> registerComponents;
    // The engine scene the game starts in.
    std::string startScene = "Start";
};

// Runs the game in a window or headless, as the options say; returns the process exit code.
int RunApp(const AppOptions& options, const AppHooks& hooks);

}  // namespace eng
