#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/PreferenceStore.h"

namespace eng {

// The platform's services for one world: data folder, preferences, HTTP, clock, device and the
// main-thread queue. Add it first, so that the queue is drained before other modules' BeginFrame.
// The static faces (Preferences, Http, Clock, Device, Url, Files::Persistent) find it through the
// running world.
class PlatformModule : public EngineModule {
public:
    explicit PlatformModule(PlatformSettings settings = {});
    ~PlatformModule() override;

    // The running world's module; null (with an error naming `user`) when there is none.
    static PlatformModule* Find(const char* user);

    void BeginFrame() override;
    // Writes the preferences when the frame asked for it (once, however often it asked).
    void EndFrame() override;
    // Cuts off HTTP transfers, then saves changed preferences.
    void Shutdown() override;

    const PlatformSettings& settings() const { return settings_; }
    MainThreadQueue& mainThreadQueue() { return *queue_; }
    Files& files() { return files_; }
    PreferenceStore& preferences() { return preferences_; }
    HttpClient& http() { return http_; }
    DeviceState& device() { return device_; }

    const std::optional<ClockOverride>& clockOverride() const { return clockOverride_; }
    void set_clockOverride(std::optional<ClockOverride> o) { clockOverride_ = o; }

    // Links Url::Open handed over while settings().recordOpenedUrls is on.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    void RecordOpenedUrl(std::string address) { openedUrls_.push_back(std::move(address)); }
    // A browser launcher to reap once it exits.
    void AdoptChildProcess(int pid) { children_.push_back(pid); }

private:
    void ApplyDeviceSettings();
    void ApplyClockSetting();
    void ReapChildren();

    PlatformSettings settings_;
    std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
    Files files_;
    PreferenceStore preferences_;
    DeviceState device_;
    std::optional<ClockOverride> clockOverride_;
    std::vector<std::string> openedUrls_;
    std::vector<int> children_;
    // Last, so its workers stop before the queue they post to goes away.
    HttpClient http_;
};

}  // namespace eng
