/*
 * Exercises the review prompt in two stages: the decision drawn from two saved counters, then the
 * store flow that follows a decision to ask. Each case builds a fresh Harness, writes to the
 * SaveReadInfo data, calls HighPraise and reads the result from the log or the counters. The flow
 * reports over later frames, so its outcome is awaited with StepUntilReported.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/Harness.h"
#include "game/framework/GetHighPraise.h"
#include "game/framework/InAppReview.h"
#include "game/framework/SaveReadInfo.h"
#include "game/framework/StandInReviewManager.h"
#include "tests/game/support/SdkSteps.h"

TEST(GetHighPraiseTest, PolicyOverLaunchAndRoomCounters) {
    struct Case {
        int openGameTimes, getInRoom;
        int wantOpen, wantRoom;
        bool reviewAsked;
    };
    const Case cases[] = {
        {2, 1, 1, 0, false},  // moved back, so that the next arrival asks
        {1, 1, 1, 1, true},   // asks, saves nothing
        {2, 2, 2, 2, true},
        {2, 3, 3, 3, false},  // counted on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.openGameTimes) + "," + std::to_string(c.getInRoom));
        eng::testing::Harness h;
        SaveReadInfo* save = SaveReadInfo::Instance();
        save->DataInfo().OpenGameTimes = c.openGameTimes;
        save->DataInfo().GetInRoom = c.getInRoom;
        GetHighPraise::HighPraise();
        EXPECT_EQ(save->DataInfo().OpenGameTimes, c.wantOpen);
        EXPECT_EQ(save->DataInfo().GetInRoom, c.wantRoom);
        // The request shows up as an Error entry naming HighPraise: present for 1,1 and 2,2,
        // absent for 2,1 and 2,3.
        EXPECT_EQ(h.log().Contains(eng::LogType::Error, "HighPraise"), c.reviewAsked);
        if (c.reviewAsked) EXPECT_TRUE(StepUntilReported(h, [&] { return h.log().Contains("InAppReview Success"); }));
        else EXPECT_FALSE(InAppReview::HasInstance()) << "no review is asked for";
    }
}

// Each step of the store's review flow may fail; its error code is logged and the flow ends there.
TEST(InAppReviewTest, AFailedStepLogsItsErrorCodeAndEndsTheFlow) {
    const struct {
        const char *requestError, *launchError, *logged;
    } cases[] = {
        {"", "", "InAppReview Success"},
        {"PLAY_STORE_NOT_FOUND", "", "PLAY_STORE_NOT_FOUND"},
        {"", "INVALID_REQUEST", "INVALID_REQUEST"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        // Both errors are static and outlive the Harness, so each case sets both, empty ones
        // included, or it would inherit the previous failure.
        StandInReviewManager::requestError = c.requestError;
        StandInReviewManager::launchError = c.launchError;
        eng::testing::Harness h;
        SaveReadInfo::Instance()->DataInfo().OpenGameTimes = 1;
        GetHighPraise::HighPraise();
        EXPECT_TRUE(StepUntilReported(h, [&] { return h.log().Contains(c.logged); }));
        // Three more frames give a flow that carried on past its error time to log the success
        // ruled out below.
        h.Step(3);
        EXPECT_EQ(h.log().Contains("InAppReview Success"), std::string(c.logged) == "InAppReview Success");
    }
    StandInReviewManager::requestError.clear();
    StandInReviewManager::launchError.clear();
}
