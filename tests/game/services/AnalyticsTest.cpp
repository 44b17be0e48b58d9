#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/PlatformModule.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/framework/MyFlurry.h"
#include "game/framework/StandInAnalytics.h"
#include "game/services/AnalyticsTool.h"
#include "tests/game/support/SdkSteps.h"

namespace {

// The events the stand-in SDK was sent, in order, from the run's event log.
std::vector<nlohmann::json> SentEvents(eng::testing::Harness& h) {
    // Flushed first so that events still buffered are in the file when it is read. A file that
    // isn't there counts as no events.
    StandInAnalytics::Flush();
    std::vector<nlohmann::json> events;
    const auto text = h.world().GetModule<eng::PlatformModule>()->files().Read(StandInAnalytics::kFile);
    if (!text) return events;
    size_t start = 0;
    // Takes one JSON object per newline-ended line. With newlines at 10 and 21, the pieces are
    // characters 0 to 9 and 11 to 20, and the search from 22 finds no more. Text after the last
    // newline is left out.
    for (size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1)
        events.push_back(nlohmann::json::parse(text->substr(start, end - start)));
    return events;
}

std::vector<std::string> SentNames(eng::testing::Harness& h) {
    std::vector<std::string> names;
    for (const auto& event : SentEvents(h)) names.push_back(event["event"].get<std::string>());
    return names;
}

// The shipped main scene, whose MyFlurry starts the SDK's dependency check on its first frame.
class AnalyticsReadinessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A static left true by an earlier test would make the check look finished before it
        // began.
        MyFlurry::isFirebaseInit = false;
        RegisterGameComponents();
    }
    void TearDown() override { StandInAnalytics::dependencyStatus = StandInAnalytics::kAvailable; }

    // Kept apart from SetUp so that a test can choose the dependency status before the first frame
    // starts the check.
    void LoadMain() {
        h.LoadScene("Main");
        h.Step();
    }

    eng::testing::Harness h;
};

TEST_F(AnalyticsReadinessTest, EventsBeforeTheCheckSucceedsAreOnlyLoggedAndLaterOnesAreSent) {
    LoadMain();
    ASSERT_FALSE(MyFlurry::isFirebaseInit) << "the check answers later, from the SDK's worker";
    MyFlurry::LogEvent("早");
    EXPECT_TRUE(h.log().Contains(eng::LogType::Log, "----------------早"));
    ASSERT_TRUE(StepUntilReported(h, [] { return MyFlurry::isFirebaseInit; }));
    // The same name is used again on purpose: a queued early event would make the list hold it
    // twice.
    MyFlurry::LogEvent("早");
    EXPECT_EQ(SentNames(h), std::vector<std::string>{"早"}) << "the early event was dropped, not queued";
}

TEST_F(AnalyticsReadinessTest, AFailedCheckNamesItsStatusAndDropsEveryEvent) {
    StandInAnalytics::dependencyStatus = "UnavailableUpdaterequired";
    LoadMain();
    // Waits for the log line, as the init flag stays false after a failed check and would never
    // end the wait.
    ASSERT_TRUE(StepUntilReported(h, [&] { return h.log().Contains("Could not resolve"); }));
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error,
                                 "Could not resolve all Firebase dependencies: UnavailableUpdaterequired"));
    MyFlurry::LogEvent("x");
    MyFlurry::StartTime("t");
    MyFlurry::EndTime("t");
    EXPECT_FALSE(MyFlurry::isFirebaseInit);
    EXPECT_TRUE(SentNames(h).empty());
}

TEST_F(AnalyticsReadinessTest, ASecondMyFlurryLeavesTheFirstToRunTheCheck) {
    LoadMain();
    ASSERT_TRUE(StepUntilReported(h, [] { return MyFlurry::isFirebaseInit; }));
    // Loading the scene again brings in a second MyFlurry, and the half second gives it time to
    // remove itself.
    h.LoadScene("Main");
    h.Advance(0.5f);
    EXPECT_EQ(eng::FindObjectsOfType<MyFlurry>().size(), 1u);
}

TEST(MyFlurryTest, TimedEventsNeedAStartAndRecordTheirDurationFromTheFirstStart) {
    eng::testing::Harness h;
    // Set by hand, since no scene is loaded here to run the check.
    MyFlurry::isFirebaseInit = true;
    // Timers are static too, and one left over under the same name would spoil the missing-key
    // error expected next.
    MyFlurry::ResetTimers();
    MyFlurry::EndTime("x");
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "fireBase 时间 键名不存在"));
    MyFlurry::StartTime("x");
    h.Advance(1);
    // Refused with a warning, and the first start stands: the duration is 1 + 1.5 = 2.5 s, where a
    // restart would give 1.5.
    MyFlurry::StartTime("x");
    EXPECT_TRUE(h.log().Contains(eng::LogType::Warning, "the timed event x is already started"));
    h.Advance(1.5f);
    MyFlurry::EndTime("x");
    MyFlurry::EndTime("x");
    // One error comes from ending before any start, the other from ending twice.
    EXPECT_EQ(h.log().Count("fireBase 时间 键名不存在"), 2) << "an ended timer is gone";
    const auto events = SentEvents(h);
    ASSERT_EQ(events.size(), 1u) << "only the ended timer is sent";
    EXPECT_EQ(events[0]["event"], "x");
    EXPECT_NEAR(events[0]["time"].get<double>(), 2.5, 1.0 / 60);
}

// The promotion buttons' path asks whether the SDK is in the app once, and never waits for
// MyFlurry's check.
TEST(AnalyticsToolTest, LooksForTheSdkOnceAndSendsWithoutWaitingForTheCheck) {
    eng::testing::Harness h;
    MyFlurry::isFirebaseInit = false;
    StandInAnalytics::linked = false;
    AnalyticsTool::LogEvent("推荐A点击次数");
    // Linking the SDK now changes nothing, because the answer found for the first event is kept.
    StandInAnalytics::linked = true;
    AnalyticsTool::LogEvent("推荐B点击次数");
    EXPECT_TRUE(SentNames(h).empty()) << "an app without the SDK stays without it";

    // Init looks for the SDK again, so the events from here on are sent although isFirebaseInit is
    // still false.
    AnalyticsTool::Init();
    AnalyticsTool::LogEvent("推荐C点击次数");
    AnalyticsTool::LogDuration("推荐D", 1.5f);
    const auto events = SentEvents(h);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "推荐C点击次数");
    EXPECT_EQ(events[1]["event"], "推荐D");
    // Exact comparison works because 1.5 has no rounding error as a float or a double.
    EXPECT_DOUBLE_EQ(events[1]["time"].get<double>(), 1.5);
}

}  // namespace
