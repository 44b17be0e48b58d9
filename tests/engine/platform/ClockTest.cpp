/*
 * Checks how Clock parses and formats local times and where the current time comes from. Start
 * adds a PlatformModule with the given clock text, after which Clock's static functions answer for
 * that world and Step moves an overridden time on.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlatformModule.h"
#include "TempFolder.h"

namespace eng {
namespace {

TEST(Clock, ParseAcceptsOnlyRealDatesAndTimes) {
    struct Case {
        const char* text;
        std::optional<LocalDateTime> expected;
    };
    // The last field is the day of the week, counted from Sunday as 0, and Parse works it out from
    // the date. Seconds may be left out and then count as 0.
    const Case cases[] = {
        {"2024-03-15 07:30", LocalDateTime{2024, 3, 15, 7, 30, 0, 5}},
        {"2024-02-29 23:59", LocalDateTime{2024, 2, 29, 23, 59, 0, 4}},
        {"2023-12-31 00:00:59", LocalDateTime{2023, 12, 31, 0, 0, 59, 0}},
        {"2023-02-29 10:00", std::nullopt},
        {"2024-04-31 10:00", std::nullopt},
        {"2024-13-01 10:00", std::nullopt},
        {"2024-01-01 24:00", std::nullopt},
        {"2024-01-01 10:60", std::nullopt},
        {"2024-01-01", std::nullopt},
        {"2024-01-01 10:00 tomorrow", std::nullopt},
        {"noon", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Clock::Parse(c.text), c.expected) << c.text;
}

class ClockTest : public ::testing::Test {
protected:
    PlatformModule* Start(const std::string& clock) {
        PlatformSettings settings;
        settings.dataDir = folder.path();
        settings.clock = clock;
        return world.AddModule(std::make_unique<PlatformModule>(settings));
    }
    // Declared before the world, so it is destroyed after it and the folder outlasts the module
    // that uses it.
    testing_platform::TempFolder folder;
    World world;
};

TEST_F(ClockTest, SettingStartsTheClockThereAndGameTimeMovesItOn) {
    Start("2024-12-31 23:59");
    EXPECT_EQ(Clock::Now(), (LocalDateTime{2024, 12, 31, 23, 59, 0, 2}));
    // 61 seconds of frames carry 23:59:00 past midnight to 00:00:01, rolling over day, month, year
    // and weekday.
    for (int i = 0; i < 60 * 61; ++i) world.Step();
    EXPECT_EQ(Clock::Now(), (LocalDateTime{2025, 1, 1, 0, 0, 1, 3}));
}

TEST_F(ClockTest, SetOverridesAndUseSystemTimeGoesBack) {
    Start("");
    Clock::Set({2030, 6, 1, 18, 45, 0, 0});
    world.Step(90);
    EXPECT_EQ(Clock::Format(Clock::Now()), "2030-06-01 18:46:30");
    Clock::UseSystemTime();
    // The real time is not known here, so only a lower bound can be checked.
    EXPECT_GE(Clock::Now().year, 2024);
}

TEST_F(ClockTest, MalformedSettingIsLoggedAndTheSystemClockUsed) {
    LogCapture log;
    PlatformModule* platform = Start("31/12/2024 23:59");
    EXPECT_TRUE(log.Contains(LogType::Error, "31/12/2024 23:59"));
    EXPECT_FALSE(platform->clockOverride());
}

}  // namespace
}  // namespace eng
