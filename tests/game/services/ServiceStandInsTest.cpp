#include <gtest/gtest.h>

#include <string>

#include "engine/platform/PlatformModule.h"
#include "engine/testing/Harness.h"
#include "game/framework/SaveReadInfo.h"
#include "game/framework/GetHighPraise.h"
#include "game/framework/MyFlurry.h"

TEST(GetHighPraiseTest, PolicyOverLaunchAndRoomCounters) {
    struct Case {
        int openGameTimes, getInRoom;
        int wantOpen, wantRoom;
        bool reviewAsked;
    };
    const Case cases[] = {
        {2, 1, 1, 0, false},  // reset to ask again later
        {2, 3, 3, 3, false},  // counted on
        {1, 0, 1, 0, true},   // asks for a review, saves nothing
    };
    for (const Case& c : cases) {
        eng::testing::Harness h;
        SaveReadInfo* save = SaveReadInfo::Instance();
        save->DataInfo().OpenGameTimes = c.openGameTimes;
        save->DataInfo().GetInRoom = c.getInRoom;
        GetHighPraise::HighPraise();
        EXPECT_EQ(save->DataInfo().OpenGameTimes, c.wantOpen) << c.openGameTimes << "," << c.getInRoom;
        EXPECT_EQ(save->DataInfo().GetInRoom, c.wantRoom) << c.openGameTimes << "," << c.getInRoom;
        EXPECT_EQ(h.log().Contains(eng::LogType::Error, "HighPraise"), c.reviewAsked);
        EXPECT_EQ(h.log().Contains(eng::LogType::Log, "In-app review requested"), c.reviewAsked);
    }
}

TEST(MyFlurryTest, TimedEventsNeedAStartAndRecordTheirDurationFromTheFirstStart) {
    eng::testing::Harness h;
    MyFlurry::ResetTimers();
    MyFlurry::EndTime("x");
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "fireBase 时间 键名不存在"));
    MyFlurry::StartTime("x");
    h.Advance(1);
    MyFlurry::StartTime("x");
    EXPECT_TRUE(h.log().Contains(eng::LogType::Warning, "the timed event x is already started"));
    h.Advance(1.5f);
    MyFlurry::EndTime("x");
    MyFlurry::FlushEventLog();
    const auto lines = h.world().GetModule<eng::PlatformModule>()->files().Read("analytics.jsonl");
    ASSERT_TRUE(lines.has_value());
    const auto event = nlohmann::json::parse(lines->substr(0, lines->find('\n')));
    EXPECT_EQ(event["event"], "x");
    EXPECT_NEAR(event["time"].get<double>(), 2.5, 1.0 / 60);
    EXPECT_EQ(lines->find('\n'), lines->size() - 1) << "only the ended timer is recorded";
}
