/*
 * Checks a queue that carries tasks from other threads to the thread that drains it. Post may be
 * called from several threads, while tasks run inside Drain on the caller's thread, so the tests'
 * tasks can change plain local data without locks. Most tests use a bare queue; the last one lets
 * PlatformModule drain its own queue as part of a world frame.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformModule.h"
#include "TempFolder.h"

namespace eng {
namespace {

TEST(MainThreadQueue, RunsEachThreadsTasksInPostingOrder) {
    MainThreadQueue queue;
    constexpr int kThreads = 4, kPerThread = 200;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            // t and i are captured by value because both change or end before the task runs. The
            // posting threads never touch seen themselves.
            for (int i = 0; i < kPerThread; ++i) queue.Post([&, t, i] { seen[t].push_back(i); });
        });
    for (auto& p : posters) p.join();
    // All posters have been joined, so the count is exact: 4 * 200 = 800 tasks, none of them run
    // yet.
    EXPECT_EQ(queue.pendingCount(), size_t(kThreads * kPerThread));

    queue.Drain();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), size_t(kPerThread));
        // Order is promised within one thread's tasks; how the threads interleave is not checked.
        for (int i = 0; i < kPerThread; ++i) EXPECT_EQ(seen[t][i], i);
    }
    EXPECT_EQ(queue.pendingCount(), 0u);
}

TEST(MainThreadQueue, TaskPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<std::string> order;
    queue.Post([&] {
        order.push_back("first");
        // A task may post to the queue that is running it. Leaving the new task for the next Drain
        // keeps one that reposts itself from holding up a frame forever.
        queue.Post([&] { order.push_back("posted while draining"); });
    });
    queue.Post([&] { order.push_back("second"); });

    queue.Drain();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    queue.Drain();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "posted while draining"}));
}

TEST(MainThreadQueue, FailingTaskIsLoggedAndTheRestStillRun) {
    MainThreadQueue queue;
    LogCapture log;
    bool after = false;
    queue.Post([] { throw std::runtime_error("broken callback"); });
    queue.Post([&] { after = true; });

    // The exception must not leave Drain, or the second task would be lost and the test would end
    // here.
    queue.Drain();
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.Contains(LogType::Error, "broken callback"));
}

TEST(MainThreadQueue, WaitForTaskWakesOnAPostFromAnotherThread) {
    MainThreadQueue queue;
    // With an empty queue and no time to wait, the answer is false at once.
    EXPECT_FALSE(queue.WaitForTask(std::chrono::milliseconds(0)));
    std::thread poster([&] { queue.Post([] {}); });
    // True whether the post lands before or during the wait; the ten seconds are only an upper
    // bound.
    EXPECT_TRUE(queue.WaitForTask(std::chrono::seconds(10)));
    poster.join();
}

TEST(MainThreadQueue, PlatformModuleDrainsItAtTheStartOfEachFrame) {
    testing_platform::TempFolder folder;
    World world;
    PlatformSettings settings;
    settings.dataDir = folder.path();
    auto* platform = world.AddModule(std::make_unique<PlatformModule>(settings));

    int frameSeen = -1;
    // The thread is joined within the same statement, so the task is surely queued before the next
    // check. The -1 there shows that posting alone does not run it.
    std::thread([&] { platform->mainThreadQueue().Post([&] { frameSeen = Time::frameCount(); }); }).join();
    EXPECT_EQ(frameSeen, -1);
    world.Step();
    // The task reads 1, so the drain happens after the frame counter has moved on to the first
    // frame.
    EXPECT_EQ(frameSeen, 1);
}

}  // namespace
}  // namespace eng
