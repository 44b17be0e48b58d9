#include "game/framework/StandInAnalytics.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"
#include "engine/platform/LineLog.h"
#include "engine/platform/PlatformModule.h"
#include "game/framework/SdkWorker.h"

namespace {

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
// test), where events go nowhere.
eng::LineLog* EventLog() {
    if (!eng::World::HasCurrent()) return nullptr;
    auto* platform = eng::World::Current().GetModule<eng::PlatformModule>();
    if (!platform) return nullptr;
    EventLogState& state = State();
    const eng::Files& files = platform->files();
    if (state.log && state.root == files.root()) return state.log.get();
    auto path = files.Resolve(StandInAnalytics::kFile);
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

double Now() { return eng::World::HasCurrent() ? eng::World::Current().time().unscaledTime : 0.0; }

}  // namespace

void StandInAnalytics::CheckAndFixDependencies(SdkWorker& worker, CallBack<const std::string&> done) {
    worker.Report([status = dependencyStatus, done = std::move(done)] { done(status); });
}

void StandInAnalytics::LogEvent(const std::string& name) { Record(name, nullptr, 0); }

void StandInAnalytics::LogEvent(const std::string& name, const std::string& parameter, double value) {
    Record(name, &parameter, value);
}

void StandInAnalytics::Flush() {
    if (eng::LineLog* log = State().log.get()) {
        log->Flush();
        ReportWriteFailures(*log);
    }
}

void StandInAnalytics::Record(const std::string& name, const std::string* parameter, double value) {
    eng::LineLog* log = EventLog();
    if (!log) return;
    ReportWriteFailures(*log);
    nlohmann::json line = {{"event", name}, {"at", Now()}};
    if (parameter) line[*parameter] = value;
    // Names are the game's own texts, but a broken UTF-8 byte must not throw out of a tap.
    log->Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}
