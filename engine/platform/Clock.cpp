/*
 * Local time comes from the system clock or from an override held by the platform module. Set
 * stores a start moment together with the current unscaled game time, and Now adds the game time
 * that has passed since. The arithmetic uses local_seconds, a count without a time zone;
 * ToLocalSeconds and FromLocalSeconds convert between it and the calendar fields.
 */
#include "engine/platform/Clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/World.h"
#include "engine/platform/PlatformModule.h"

namespace eng {

using namespace std::chrono;

namespace {

double GameTime() { return World::HasCurrent() ? World::Current().time().unscaledTime : 0.0; }

PlatformModule* Platform() {
    return World::HasCurrent() ? World::Current().GetModule<PlatformModule>() : nullptr;
}

LocalDateTime SystemNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            local.tm_sec, local.tm_wday};
}

}  // namespace

LocalDateTime Clock::Now() {
    PlatformModule* platform = Platform();
    if (!platform || !platform->clockOverride()) return SystemNow();
    const ClockOverride& o = *platform->clockOverride();
    // Frame steps add up in floating point; a hair below a whole second still counts as it.
    const auto elapsed = seconds(static_cast<long long>(std::floor(GameTime() - o.gameTimeAtStart + 1e-6)));
    return FromLocalSeconds(o.start + elapsed);
}

void Clock::Set(const LocalDateTime& at) {
    if (PlatformModule* platform = PlatformModule::Find("Clock"))
        platform->set_clockOverride(ClockOverride{ToLocalSeconds(at), GameTime()});
}

void Clock::UseSystemTime() {
    if (PlatformModule* platform = Platform()) platform->set_clockOverride(std::nullopt);
}

std::optional<LocalDateTime> Clock::Parse(std::string_view text) {
    int y, mo, d, h, mi, s = 0, used = 0;
    const std::string copy(text);
    // used holds the length matched so far: "2024-03-05 07:30" sets 16, and adding ":15" raises it
    // to 19. A trailing ":" alone leaves 16 against a size of 17, so the text is refused.
    const int fields = std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d%n:%2d%n", &y, &mo, &d, &h, &mi, &used, &s, &used);
    if (fields < 5 || used != static_cast<int>(copy.size())) return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    // The weekday 0 is a placeholder that ToLocalSeconds ignores; the way back computes the real
    // one.
    return FromLocalSeconds(ToLocalSeconds({y, mo, d, h, mi, s, 0}));
}

std::string Clock::Format(const LocalDateTime& at) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", at.year, at.month, at.day, at.hour,
                  at.minute, at.second);
    return text;
}

LocalDateTime Clock::FromLocalSeconds(local_seconds t) {
    // Rounds down, not toward zero, so one second before the epoch is 1969-12-31 23:59:59.
    const local_days dayStart = floor<days>(t);
    const year_month_day date{dayStart};
    const hh_mm_ss<seconds> time{t - dayStart};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
            static_cast<int>(weekday{dayStart}.c_encoding())};
}

local_seconds Clock::ToLocalSeconds(const LocalDateTime& at) {
    // The date must be valid; an hour past 23 would carry into the next day.
    const local_days date{year{at.year} / month{static_cast<unsigned>(at.month)} / day{static_cast<unsigned>(at.day)}};
    return date + hours{at.hour} + minutes{at.minute} + seconds{at.second};
}

}  // namespace eng
