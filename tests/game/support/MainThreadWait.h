#pragma once
#include <chrono>
#include <functional>

#include "engine/core/World.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformModule.h"
#include "engine/testing/Harness.h"

// Frames until done holds, at most `frames`; each first waits (a second at most) for another
// thread -- an SDK's worker, the HTTP client -- to hand the main thread what it reports, as real
// answers come a few frames later. Waiting on the queue, not on a clock, keeps the test exact.
inline bool StepUntilReported(eng::testing::Harness& h, const std::function<bool()>& done, int frames = 10) {
    eng::MainThreadQueue& queue = h.world().GetModule<eng::PlatformModule>()->mainThreadQueue();
    for (int frame = 0; frame < frames && !done(); ++frame) {
        queue.WaitForTask(std::chrono::seconds(1));
        h.Step();
    }
    return done();
}
