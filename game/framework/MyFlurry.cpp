/*
 * Logs named events and measures durations, forwarding both to analytics once isFirebaseInit is
 * set. Start claims the single running object and begins the dependency check, whose callback sets
 * that flag. Timers live in a static map shared by the static methods, so they need no instance.
 */
#include "game/framework/MyFlurry.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/framework/SdkWorker.h"
#include "game/framework/StandInAnalytics.h"

namespace {

std::map<std::string, double>& Started() {
    static std::map<std::string, double> started;
    return started;
}

// The object that started the dependency check; a copy placed in a later scene steps aside.
eng::Ref<MyFlurry>& Running() {
    // A weak reference: once the running object is destroyed it tests empty, and a later one can
    // take over.
    static eng::Ref<MyFlurry> running;
    return running;
}

}  // namespace

double MyFlurry::Now() {
    // Without a world the clock reads 0, so the timers can still be called.
    return eng::World::HasCurrent() ? eng::World::Current().time().unscaledTime : 0.0;
}

void MyFlurry::ResetTimers() { Started().clear(); }

void MyFlurry::Start() {
    if (Running() && Running().get() != this) {
        eng::Destroy(gameObject());
        return;
    }
    Running().Reset(this);
    eng::Debug::Log("start");
    eng::World::Current().DontDestroyOnLoad(gameObject());
    if (eng::MainThreadQueue* queue = SdkWorker::MainThreadOfWorld("MyFlurry")) {
        sdk_ = std::make_shared<SdkWorker>(*queue);
        eng::Ref<MyFlurry> self(this);
        StandInAnalytics::CheckAndFixDependencies(*sdk_, [self](const std::string& status) {
            // The check may answer after this object is gone; the callback then does nothing.
            if (MyFlurry* flurry = self.get()) flurry->OnDependenciesChecked(status);
        });
    }
}

void MyFlurry::OnDestroy() { sdk_.reset(); }

void MyFlurry::OnDependenciesChecked(const std::string& status) {
    if (status == StandInAnalytics::kAvailable) isFirebaseInit = true;
    else eng::Debug::LogError("Could not resolve all Firebase dependencies: " + status);
}

void MyFlurry::LogEvent(const std::string& eventName) {
    eng::Debug::Log("----------------" + eventName);
    eng::Debug::Log(eventName);
    if (isFirebaseInit) StandInAnalytics::LogEvent(eventName);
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
    // Removed even when analytics is not ready, so the name can be started again; that duration is
    // then not sent.
    Started().erase(it);
    if (isFirebaseInit) StandInAnalytics::LogEvent(name, "time", seconds);
}
