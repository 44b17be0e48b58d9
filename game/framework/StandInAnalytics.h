#pragma once
#include <string>

#include "game/framework/CallBack.h"

class SdkWorker;

// The desktop's stand-in for the analytics SDK. It never reaches a network: each event it is sent
// is appended as one JSON line to "analytics.jsonl" in the persistent data folder, so runs can be
// checked. The line is written by a worker thread, and the file is capped to its newest part.
class StandInAnalytics {
public:
    static constexpr const char* kFile = "analytics.jsonl";
    static constexpr const char* kAvailable = "Available";

    // What the dependency check answers, and whether the SDK is in the app at all; tests script them.
    static inline std::string dependencyStatus = kAvailable;
    static inline bool linked = true;

    // The SDK's asynchronous check-and-fix of its dependencies; done gets the status later,
    // through worker as every SDK callback.
    static void CheckAndFixDependencies(SdkWorker& worker, CallBack<const std::string&> done);

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameter, double value);
    // Waits until every event sent so far is in the file (readers of the file, shutdown).
    static void Flush();

private:
    static void Record(const std::string& name, const std::string* parameter, double value);
};
