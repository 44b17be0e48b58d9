/*
 * Runs a countdown through simulated time and records what its two callbacks report, then checks
 * how enumeration values turn into labels, names and numbers. The fixture hooks the callbacks
 * before a test starts the countdown, so even the first displayed second is caught. Tests
 * alternate calls on the countdown with h.Advance and compare the recorded seconds and the finish
 * counter.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "game/framework/EnumHelper.h"
#include "game/framework/LToolStatesEnum.h"
#include "game/framework/MyCountDown.h"

namespace {

struct CountDownFixture : ::testing::Test {
    CountDownFixture() {
        countDown.onStepSecond = [this] { shown.push_back(static_cast<int>(countDown.leftTime.count())); };
        countDown.onFinished = [this] { ++finished; };
    }
    // Declared before countDown, so it is built first and destroyed last, and the countdown never
    // outlives the engine that runs it.
    eng::testing::Harness h;
    MyCountDown countDown;
    std::vector<int> shown;
    int finished = 0;
};

TEST_F(CountDownFixture, ShowsEverySecondAndFinishesBelowZero) {
    countDown.StartCountDown(3);
    EXPECT_EQ(shown, std::vector<int>{3});
    h.Advance(2.5f);
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(finished, 0);
    // 2.5 + 0.6 = 3.1 s, just past the 3 s start value, so both the 0 and the finish fall into
    // this stretch.
    h.Advance(0.6f);
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(countDown.countDownCoro);
    h.Advance(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shown.size(), 4u);
}

TEST_F(CountDownFixture, PauseHoldsAndAddTimeExtendsBothFields) {
    countDown.StartCountDown(1);
    countDown.PauseCountDown(true);
    h.Advance(3);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(shown.size(), 1u);
    countDown.AddTime(MyCountDown::TimeSpan(5));
    // The 3 s spent paused cost nothing: 1 + 5 = 6, and the 6.1 s below is just enough to finish.
    EXPECT_DOUBLE_EQ(countDown.timeCount, 6);
    EXPECT_DOUBLE_EQ(countDown.leftTime.count(), 6);
    countDown.PauseCountDown(false);
    h.Advance(6.1f);
    EXPECT_EQ(finished, 1);
}

TEST_F(CountDownFixture, RestartAndStopEndTheRunningCountdown) {
    countDown.StartCountDown(1);
    countDown.StartCountDown(2);
    // 1.5 s outlasts the first countdown (1 s) but not its replacement (2 s), so a finish here
    // would mean the first is still running.
    h.Advance(1.5f);
    EXPECT_EQ(finished, 0);
    countDown.StopCountDown();
    h.Advance(2);
    EXPECT_EQ(finished, 0);
}

}  // namespace

// Labels for one member, found by EnumHelper next to the enumeration.
std::vector<std::string> DescribeEnum(LToolStatesEnum s) {
    // GetDescription returns the first label; an empty list makes it fall back to the member's
    // name.
    if (s == LToolStatesEnum::WasUsed) return {"used up", "gone"};
    return {};
}

namespace {

TEST(EnumHelper, DescriptionsFallBackToNames) {
    EXPECT_EQ(EnumHelper::GetDescription(LToolStatesEnum::WasUsed), "used up");
    EXPECT_EQ(EnumHelper::GetDescription(LToolStatesEnum::ToUse), "ToUse");
    EXPECT_EQ(EnumHelper::GetDescriptAttr(LToolStatesEnum::WasUsed).size(), 2u);
    EXPECT_TRUE(EnumHelper::GetDescriptAttr(static_cast<LToolStatesEnum>(9)).empty());
    // The overload taking a number answers std::nullopt when no member has that value, as with 9.
    EXPECT_EQ(EnumHelper::GetDescription<LToolStatesEnum>(3), "used up");
    EXPECT_EQ(EnumHelper::GetDescription<LToolStatesEnum>(9), std::nullopt);
    EXPECT_EQ(EnumHelper::GetNameAndValue<LToolStatesEnum>().at("Hide"), 0);
    EXPECT_EQ(EnumHelper::GetEnumNamesList<LToolStatesEnum>(),
              (std::vector<std::string>{"Hide", "ToUse", "IsUsing", "WasUsed"}));
    EXPECT_EQ(EnumHelper::GetEnumValuesList<LToolStatesEnum>(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(EnumHelper::GetNameAndDescriptions<LToolStatesEnum>().at(LToolStatesEnum::IsUsing), "IsUsing");
}

}  // namespace
