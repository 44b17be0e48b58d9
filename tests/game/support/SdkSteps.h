#pragma once
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/framework/AdStandInScript.h"
#include "tests/game/support/MainThreadWait.h"

namespace sdk_steps {

// The shipped main scene at the home screen, with the stand-in ad network's answers fresh for
// each test to script.
class StandInAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdStandInScript::Reset();
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Advance(1);
    }
    void TearDown() override { AdStandInScript::Reset(); }

    eng::testing::Harness h;
};

}  // namespace sdk_steps
