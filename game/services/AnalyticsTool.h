#pragma once
#include <string>

#include "game/framework/CallBack.h"

// The promotion buttons' own way to the analytics SDK, independent of MyFlurry's readiness: it
// looks once whether the SDK is in the app and, when it is, sends every event straight to it.
class AnalyticsTool {
public:
    static void Init();
    static void LogEvent(const std::string& name);
    static void LogDuration(const std::string& name, float seconds);

private:
    enum class Availability { Unknown, Present, Absent };

    static bool Available();

    static inline CallBack<const std::string&> logEvent_;
    static inline CallBack<const std::string&, const std::string&, double> logEventTime_;
    static inline Availability available_ = Availability::Unknown;
};
