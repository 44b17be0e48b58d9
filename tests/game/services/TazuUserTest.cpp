/*
 * Checks that the user centre starts once and how its parent check and privacy page call back.
 * SetUp loads the main scene and calls DoInit; a passed check answers on a later frame, so the
 * tests step the Harness to receive it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/services/TazuUser.h"
#include "game/services/TazuUserClient.h"
#include "tests/game/support/SdkSteps.h"

namespace {

class TazuUserTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Step();
        TazuUser::DoInit();
    }
    // The flag is static, so a refusal set by one test would otherwise carry over into the next.
    void TearDown() override { TazuUserClient::parentCheckPasses = true; }
    eng::testing::Harness h;
};

TEST_F(TazuUserTest, StartsOnceAndAPassedNativeCheckRunsItsCallbackOnceOnTheNextFrame) {
    // SetUp has already called DoInit, so a single connection line in the log shows that this
    // second call did nothing.
    TazuUser::DoInit();
    EXPECT_EQ(h.log().Count("User centre: connected to the game"), 1);
    EXPECT_TRUE(eng::GameObject::Find(TazuUserClient::kPumpName));

    int verified = 0;
    TazuUser::ShowParentVerify([&] { ++verified; });
    EXPECT_EQ(verified, 0) << "the check answers from the plug-in's thread";
    ASSERT_TRUE(StepUntilReported(h, [&] { return verified > 0; }));
    h.Step(3);
    EXPECT_EQ(verified, 1);
}

TEST_F(TazuUserTest, ACheckThatIsNotPassedRunsNothingAndTheFirstPrivacyPageCallsBackAtOnce) {
    TazuUserClient::parentCheckPasses = false;
    int verified = 0;
    TazuUser::ShowParentVerify([&] { ++verified; });
    // A refused check gives no signal to wait for, so a fixed second is allowed to pass.
    h.Advance(1);
    EXPECT_EQ(verified, 0);

    bool shown = false;
    TazuUser::ShowPrivacyAtFirst([&] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(TazuUser::IsLogined(true)) << "the plug-in's answer is passed on unchanged";
}

}  // namespace
