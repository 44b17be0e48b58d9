/*
 * Looks for the analytics SDK at the first event, remembers the answer and sends events through
 * two stored functions. Without the SDK these stay empty, so Available must be asked before either
 * is called.
 */
#include "game/services/AnalyticsTool.h"

#include "game/framework/StandInAnalytics.h"

void AnalyticsTool::Init() {
    if (!StandInAnalytics::linked) {
        available_ = Availability::Absent;
        return;
    }
    logEvent_ = [](const std::string& name) { StandInAnalytics::LogEvent(name); };
    logEventTime_ = [](const std::string& name, const std::string& parameter, double value) {
        StandInAnalytics::LogEvent(name, parameter, value);
    };
    available_ = Availability::Present;
}

bool AnalyticsTool::Available() {
    if (available_ == Availability::Unknown) Init();
    return available_ == Availability::Present;
}

void AnalyticsTool::LogEvent(const std::string& name) {
    if (Available()) logEvent_(name);
}

void AnalyticsTool::LogDuration(const std::string& name, float seconds) {
    // The duration travels as a parameter called "time", in seconds.
    if (Available()) logEventTime_(name, "time", seconds);
}
