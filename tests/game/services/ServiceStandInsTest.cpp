#include <gtest/gtest.h>

#include <string>

#include "engine/testing/Harness.h"
#include "game/framework/SaveReadInfo.h"
#include "game/framework/GetHighPraise.h"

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
