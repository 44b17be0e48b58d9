/*
 * Follows a hint bubble through popping up, staying and hiding by reading the x scale of one
 * transform. The fixture gives the bubble a bare object at scale 0. ShowHint waits a random time,
 * so the tests step to the pop first and count fixed times from there.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/kit/HintBubble.h"

namespace {

class HintBubbleTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Advance(1);
        eng::GameObject* go = eng::GameObject::Create("hintBubble");
        go->transform()->set_localScale({0, 0, 0});
        bubble.hintBubble.Reset(go->transform());
    }
    float scale() const { return bubble.hintBubble->localScale().x; }
    // Steps until the bubble is above the given scale; the time it took, or -1 after limit seconds.
    float SecondsUntilAbove(float s, float limit) {
        const float start = eng::Time::time();
        // The scale is read before each step, so a bubble already above s gives 0; -1 means the
        // limit ran out.
        while (eng::Time::time() - start < limit) {
            if (scale() > s) return eng::Time::time() - start;
            h.Step(1);
        }
        return -1;
    }

    eng::testing::Harness h{eng::testing::HarnessOptions::Undrawn()};
    HintBubble bubble;
};

}  // namespace

// Popping up within 3 s, up for 6 to 8 s, hidden 2 to 3 s, again and again.
TEST_F(HintBubbleTest, CyclesWithRandomWaits) {
    bubble.ShowHint(0);
    const float firstPop = SecondsUntilAbove(0.01f, 4);
    ASSERT_GE(firstPop, 0);
    EXPECT_LE(firstPop, 3.05f);
    h.Advance(0.45f);
    EXPECT_NEAR(scale(), HintBubble::kPopScale, 0.02f) << "popped up";
    h.Advance(1);
    EXPECT_LT(scale(), HintBubble::kPopScale) << "breathing";
    // 0.45 + 1 + 4.4 = 5.85 s, just inside the shortest stay of 6 s; the next check, at 8.35 s, is
    // past the longest of 8 s.
    h.Advance(4.4f);
    EXPECT_GT(scale(), 0.5f) << "still up 5.85 s after the pop";
    h.Advance(2.5f);
    EXPECT_LT(scale(), 0.01f) << "shrunk away 8.35 s after the pop";
    EXPECT_GE(SecondsUntilAbove(0.01f, 3.1f), 0) << "up again";
}

TEST_F(HintBubbleTest, HideStopsTheCycle) {
    bubble.ShowHint(0);
    ASSERT_GE(SecondsUntilAbove(0.5f, 4), 0);
    h.Advance(1);
    bubble.HideHint();
    h.Advance(0.35f);
    EXPECT_FLOAT_EQ(scale(), 0);
    // The longest stay and gap add up to 8 + 3 = 11 s, so a cycle still running would show within
    // 15 s.
    EXPECT_LT(SecondsUntilAbove(0.01f, 15), 0) << "no later step runs";
}

TEST_F(HintBubbleTest, RestartLeavesOneCycle) {
    bubble.ShowHint(0);
    // Copied because the second ShowHint puts a new routine in bubbleCoro.
    eng::RoutineHandle first = bubble.bubbleCoro;
    bubble.ShowHint(0);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(bubble.bubbleCoro.IsRunning());
}
