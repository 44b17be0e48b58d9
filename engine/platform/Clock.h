#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A local wall-clock reading.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    // 0 is Sunday.
    int dayOfWeek = 4;
    bool operator==(const LocalDateTime&) const = default;
};

// A clock set by a test or by the command line: it starts at `start` and runs with the world's
// unscaled game time, so a headless run sees the same hours on every machine.
struct ClockOverride {
    std::chrono::local_seconds start;
    double gameTimeAtStart = 0;
};

// The local date and time of day (time-of-day props). Reads the running world's setting when it has
// a platform module with one, else the system clock in the local time zone.
class Clock {
public:
    static LocalDateTime Now();
    static void Set(const LocalDateTime& at);
    static void UseSystemTime();

    // "YYYY-MM-DD HH:MM" (seconds optional); nullopt for any other text or an impossible date.
    static std::optional<LocalDateTime> Parse(std::string_view text);
    static std::string Format(const LocalDateTime& at);

    static LocalDateTime FromLocalSeconds(std::chrono::local_seconds t);
    static std::chrono::local_seconds ToLocalSeconds(const LocalDateTime& at);
};

}  // namespace eng
