#include "game/framework/MyFlurry.h"

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"
#include "engine/platform/LineLog.h"
#include "engine/platform/PlatformModule.h"

namespace {

std::map<std::string, double>& Started() {
    static std::map<std::string, double> started;
    return started;
}

constexpr const char* kAnalyticsFile = "analytics.jsonl";
// About a year of daily play; past the cap the oldest half goes.
constexpr eng::LineLog::Limits kAnalyticsLimits{1u << 20, 512u << 10};

struct EventLogState {
    std::unique_ptr<eng::LineLog> log;
    std::filesystem::path root;
    size_t failuresReported = 0;
};

EventLogState& State() {
    static EventLogState state;
    return state;
}

// The log of the running world's data folder, opened on first use; null in a bare world (a unit
// test), where events are only logged.
eng::LineLog* EventLog() {
    if (!eng::World::HasCurrent()) return nullptr;
    auto* platform = eng::World::Current().GetModule<eng::PlatformModule>();
    if (!platform) return nullptr;
    EventLogState& state = State();
    const eng::Files& files = platform->files();
    if (state.log && state.root == files.root()) return state.log.get();
    auto path = files.Resolve(kAnalyticsFile);
    if (!path) return nullptr;
    state.log.reset();
    state.log = std::make_unique<eng::LineLog>(*path, kAnalyticsLimits);
    state.root = files.root();
    state.failuresReported = 0;
    return state.log.get();
}

void ReportWriteFailures(const eng::LineLog& log) {
    EventLogState& state = State();
    const size_t failures = log.failedWrites();
    if (failures == state.failuresReported) return;
    state.failuresReported = failures;
    eng::Debug::LogWarning(std::string("Analytics events were not written to ") + log.path().string());
}

}  // namespace

double MyFlurry::Now() {
    return eng::World::HasCurrent() ? eng::World::Current().time().unscaledTime : 0.0;
}

void MyFlurry::ResetTimers() { Started().clear(); }

void MyFlurry::LogEvent(const std::string& eventName) {
    eng::Debug::Log("----------------" + eventName);
    eng::Debug::Log(eventName);
    Record(eventName, nullptr);
}

void MyFlurry::StartTime(const std::string& name) {
    // A duration runs from its first start; a second start before the end would shorten it.
    if (!Started().try_emplace(name, Now()).second)
        eng::Debug::LogWarning("MyFlurry: the timed event " + name + " is already started; end it before starting it again");
}

void MyFlurry::EndTime(const std::string& name) {
    auto it = Started().find(name);
    if (it == Started().end()) {
        eng::Debug::LogError("fireBase 时间 键名不存在");
        return;
    }
    const double seconds = Now() - it->second;
    Started().erase(it);
    Record(name, &seconds);
}

void MyFlurry::FlushEventLog() {
    if (eng::LineLog* log = State().log.get()) {
        log->Flush();
        ReportWriteFailures(*log);
    }
}

void MyFlurry::Record(const std::string& eventName, const double* time) {
    eng::LineLog* log = EventLog();
    if (!log) return;
    ReportWriteFailures(*log);
    nlohmann::json line = {{"event", eventName}, {"at", Now()}};
    if (time) line["time"] = *time;
    // Names are the game's own texts, but a broken UTF-8 byte must not throw out of a tap.
    log->Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}
