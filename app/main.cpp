/*
 * Turns the command line into one run of the game. The promo flag is taken out first, because the
 * engine's parser gets what is left; the parsed options and the hooks then go to RunApp, whose
 * result becomes the exit code. Bad arguments end the program with 2, and a request for help with
 * 0, before RunApp is reached.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "game/GameComponents.h"
#include "game/framework/DevStartScene.h"
#include "game/services/PromoServer.h"

namespace {

// "--promo-server ORIGIN" points the promotion service at another origin (a local stand-in such
// as tools/promo_fixture_server.py serves); an http:// origin on this machine needs plain http.
bool TakePromoServer(std::vector<std::string>& args) {
    const auto it = std::find(args.begin(), args.end(), "--promo-server");
    if (it == args.end()) return true;
    if (it + 1 == args.end()) return false;
    // Copied before the erase, which invalidates the iterator and removes the string it points to.
    const std::string origin = *(it + 1);
    args.erase(it, it + 2);
    PromoServer::SetOrigin(origin);
    if (origin.rfind("http://", 0) == 0) args.push_back("--loopback-http");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!TakePromoServer(args)) {
        std::fprintf(stderr, "playhouse: --promo-server needs an origin, e.g. http://127.0.0.1:8765\n");
        return 2;
    }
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
        // The room's name travels through DevStartScene; the hook below names "Main" whichever
        // room was asked for.
        if (!DevStartScene::Set(parsed.options.scene)) {
            std::fprintf(stderr, "playhouse: --scene %s is no scene of the game\n", parsed.options.scene.c_str());
            return 2;
        }
        hooks.startScene = "Main";
    }
    return eng::RunApp(parsed.options, hooks);
}
