#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "game/GameComponents.h"
#include "game/framework/DevStartScene.h"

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
    if (!parsed.options.scene.empty()) {
        if (!DevStartScene::Set(parsed.options.scene)) {
            std::fprintf(stderr, "playhouse: --scene %s is no scene of the game\n", parsed.options.scene.c_str());
            return 2;
        }
        hooks.startScene = "Main";
    }
    return eng::RunApp(parsed.options, hooks);
}
