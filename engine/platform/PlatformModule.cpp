/*
 * Builds the platform services from one settings object and ties them to the frame. The data
 * folder is settled first, because the preferences file lies in it; preferences are loaded before
 * the device and clock settings are applied. Each frame begins by running the queued completions
 * and ends with any requested preference write. Shutdown stops the HTTP workers before the last
 * save.
 */
#include "engine/platform/PlatformModule.h"

#include <sys/wait.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace eng {

namespace {

std::filesystem::path DataDirOf(const PlatformSettings& s) {
    return s.dataDir.empty() ? Files::DefaultDataDir() : s.dataDir;
}

}  // namespace

PlatformModule::PlatformModule(PlatformSettings settings)
    : settings_(std::move(settings)),
      files_(DataDirOf(settings_)),
      preferences_(files_.root() / settings_.preferencesFile),
      http_(settings_.http, *queue_) {
    files_.RemoveLeftoverTempFiles();
    preferences_.Load();
    ApplyDeviceSettings();
    ApplyClockSetting();
}

// Covers a module destroyed without Shutdown; after one, the call returns at once.
PlatformModule::~PlatformModule() { http_.Shutdown(); }

PlatformModule* PlatformModule::Find(const char* user) {
    PlatformModule* platform = World::HasCurrent() ? World::Current().GetModule<PlatformModule>() : nullptr;
    if (!platform) Debug::LogError(std::string(user) + ": no platform module in the running world");
    return platform;
}

void PlatformModule::ApplyDeviceSettings() {
    device_.language = settings_.language.empty() ? LanguageFromEnvironment() : LanguageFromSetting(settings_.language);
    // Unknown is reported only for a configured language; one taken from the environment stays
    // Unknown silently.
    if (!settings_.language.empty() && device_.language == SystemLanguage::Unknown)
        Debug::LogWarning("Platform: unknown language setting \"" + settings_.language + "\"");
    device_.screenWidth = settings_.screenWidth;
    device_.screenHeight = settings_.screenHeight;
    device_.orientation = settings_.orientation;
    if (settings_.safeArea.empty()) return;
    device_.safeArea = Device::ParseRect(settings_.safeArea);
    if (!device_.safeArea)
        Debug::LogError("Platform: ignoring safe area \"" + settings_.safeArea + "\": expected x,y,width,height");
}

void PlatformModule::ApplyClockSetting() {
    if (settings_.clock.empty()) return;
    if (auto at = Clock::Parse(settings_.clock)) {
        // Pairs the configured time with the game time at this moment, the point from which the
        // clock runs on. Without a running world that point is 0.
        const double now = World::HasCurrent() ? World::Current().time().unscaledTime : 0.0;
        clockOverride_ = ClockOverride{Clock::ToLocalSeconds(*at), now};
    } else {
        Debug::LogError("Platform: ignoring clock \"" + settings_.clock + "\": expected YYYY-MM-DD HH:MM");
    }
}

void PlatformModule::BeginFrame() {
    queue_->Drain();
    if (!children_.empty()) ReapChildren();
}

void PlatformModule::EndFrame() { preferences_.WriteRequested(World::Current().time().unscaledTime); }

void PlatformModule::ReapChildren() {
    // WNOHANG makes waitpid return 0 while the child still runs, so the frame never blocks. The
    // pid (exited) and -1 (nothing to wait for) both drop the entry.
    std::erase_if(children_, [](int pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

void PlatformModule::Shutdown() {
    http_.Shutdown();
    preferences_.SaveIfChanged();
}

}  // namespace eng
