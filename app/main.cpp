#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "game/GameComponents.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const eng::ParsedOptions parsed = eng::ParseAppOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "playhouse: %s\n\n%s", parsed.error.c_str(), eng::AppUsage());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(eng::AppUsage(), stdout);
        return 0;
    }
    eng::AppHooks hooks;
    hooks.registerComponents = [] { RegisterGameComponents(); };
    return eng::RunApp(parsed.options, hooks);
}
