#pragma once
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The executable's command line.
struct AppOptions {
    bool headless = false;
    // Headless: draw and present every frame instead of only the frames a screenshot reads.
    bool drawEveryFrame = false;
    std::optional<int> frames;
    std::optional<float> seconds;
    unsigned seed = 0;
    bool seedGiven = false;
    int width = 1920, height = 1080;
    std::string dataDir;
    std::string scriptFile;
    std::string dumpFile;
    std::string clock;     // "YYYY-MM-DD HH:MM"
    std::string language;  // e.g. "English", "ChineseSimplified"
    std::string safeArea;  // "X,Y,W,H" in pixels
    std::string scene;     // development: go straight to this scene of the game
    // Development: lets requests use plain http to a loopback server (a local stand-in service).
    bool loopbackHttp = false;
    bool help = false;
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // empty when the line parsed
};

ParsedOptions ParseAppOptions(const std::vector<std::string>& args);
const char* AppUsage();

}  // namespace eng
