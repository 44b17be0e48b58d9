#pragma once
#include <chrono>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/PlatformModule.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/framework/AdStandInScript.h"

namespace sdk_steps {

// Frames until done holds; each first waits for the stand-in SDK's worker to hand over what it
// reports, as a real SDK's answers come a few frames later. False when done never held.
inline bool StepUntil(eng::testing::Harness& h, const std::function<bool()>& done, int frames = 10) {
    eng::MainThreadQueue& queue = h.world().GetModule<eng::PlatformModule>()->mainThreadQueue();
    for (int frame = 0; frame < frames && !done(); ++frame) {
        queue.WaitForTask(std::chrono::seconds(1));
        h.Step();
    }
    return done();
}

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
