#include "game/framework/MyFlurry.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlatformModule.h"

namespace {

std::map<std::string, double>& Started() {
    static std::map<std::string, double> started;
    return started;
}

constexpr const char* kAnalyticsFile = "analytics.jsonl";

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

void MyFlurry::Record(const std::string& eventName, const double* time) {
    nlohmann::json line = {{"event", eventName}, {"at", Now()}};
    if (time) line["time"] = *time;
    // A bare world (a unit test) has no data folder: the event is only logged there.
    if (!eng::World::HasCurrent()) return;
    auto* platform = eng::World::Current().GetModule<eng::PlatformModule>();
    if (!platform) return;
    eng::Files& files = platform->files();
    std::string text = files.Read(kAnalyticsFile).value_or("");
    text += line.dump() + "\n";
    if (!files.Write(kAnalyticsFile, text))
        eng::Debug::LogWarning(std::string("Analytics event ") + eventName + " was not written to " + kAnalyticsFile);
}
