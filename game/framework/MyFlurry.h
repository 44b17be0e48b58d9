#pragma once
#include <memory>
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

class SdkWorker;

// Analytics events by name, and timed events that carry their duration. Events are sent to the
// analytics SDK only once its dependency check has found it usable; before that, and for good
// after a failed check, they are only logged. The check is started by the one object of this
// class that scene data places, which lives across scene loads.
class MyFlurry : public eng::MonoBehaviour {
public:
    // Set on the main thread when the dependency check reports the SDK usable; never set back.
    static inline bool isFirebaseInit = false;

    static void LogEvent(const std::string& eventName);
    static void StartTime(const std::string& name);
    static void EndTime(const std::string& name);

    // Real seconds since start-up; tests on simulated time read the world's unscaled clock.
    static double Now();
    // Forgets every started timer (a new world starts a new run).
    static void ResetTimers();

    void Start() override;
    void OnDestroy() override;
    static void Reflect(eng::FieldTable<MyFlurry>&) {}

private:
    void OnDependenciesChecked(const std::string& status);

    std::shared_ptr<SdkWorker> sdk_;
};
