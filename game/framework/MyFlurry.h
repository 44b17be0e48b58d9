#pragma once
#include <string>
#include <string_view>

// Analytics events. The desktop has no analytics SDK: each event is logged and appended as one
// JSON line to "analytics.jsonl" in the persistent data folder, so runs can be checked. The line
// is written by a worker thread, and the file is capped to its newest part.
class MyFlurry {
public:
    static void LogEvent(const std::string& eventName);
    static void StartTime(const std::string& name);
    static void EndTime(const std::string& name);

    // Real seconds since start-up; tests on simulated time read the world's unscaled clock.
    static double Now();
    // Forgets every started timer (a new world starts a new run).
    static void ResetTimers();
    // Waits until every event recorded so far is in the file (readers of the file, shutdown).
    static void FlushEventLog();

private:
    static void Record(const std::string& eventName, const double* time);
};
