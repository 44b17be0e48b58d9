#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/platform/Device.h"

namespace eng {

// HTTP limits. The defaults are the safe ones: https only (redirects too), certificates checked.
struct HttpSettings {
    // Requests that run at the same time; more wait in line.
    int maxConcurrent = 4;
    // Lets tests talk plain http to a loopback server (127.0.0.0/8, ::1, localhost). Never in a release.
    bool allowLoopbackHttp = false;
    long maxRedirects = 3;
    double connectTimeoutSeconds = 10;
    double totalTimeoutSeconds = 30;
    double fileTimeoutSeconds = 60;
    // A transfer slower than this many bytes a second for lowSpeedSeconds is cut off.
    long lowSpeedBytesPerSecond = 64;
    long lowSpeedSeconds = 15;
    size_t maxBodyBytes = 16u << 20;
    size_t maxFileBytes = 256u << 20;
};

// Everything the platform module is configured with, plain so the command line can fill it.
struct PlatformSettings {
    // The persistent data folder; empty means Files::DefaultDataDir().
    std::filesystem::path dataDir;
    // "YYYY-MM-DD HH:MM": the clock starts there and runs with game time. Empty: the system clock.
    std::string clock;
    // A language member name ("ChineseSimplified") or locale ("zh_CN"). Empty: LC_ALL/LC_MESSAGES/LANG.
    std::string language;
    int screenWidth = 0, screenHeight = 0;
    // "x,y,width,height" in pixels from the bottom left. Empty: the whole screen.
    std::string safeArea;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    HttpSettings http;
    // Tests: Url::Open records the links (PlatformModule::openedUrls) instead of opening them.
    bool recordOpenedUrls = false;
    // The preferences file's name inside the data folder.
    std::string preferencesFile = "prefs.json";
};

}  // namespace eng
