#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Armature.h"
#include "game/kit/AnimChoice.h"
#include "game/kit/PlayAnimRandomReturn_Click.h"
#include "game/kit/PlayAnimRandomTime.h"
#include "game/kit/PlayBackwardFromProgress.h"
#include "game/kit/PlayDBAnimFB.h"
#include "tests/game/kit/KitRoomTest.h"

// The order of a tapped list: in order from the default start the second name comes first; a
// single name is always the one (drawing "another" would never end); an empty list plays nothing.
TEST(AnimChoiceTest, NextIndexInOrderAtRandomAndForShortLists) {
    struct Case {
        size_t count;
        bool inOrder;
        std::vector<int> expected;  // from index 0, tap after tap
    };
    const Case cases[] = {
        {2, true, {1, 0, 1}},
        {3, true, {1, 2, 0, 1}},
        {1, true, {0, 0}},
        {1, false, {0, 0}},
        {0, true, {-1}},
        {0, false, {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.inOrder ? " in order" : " at random"));
        int now = 0;
        for (int expected : c.expected) {
            now = NextAnimIndex(c.count, c.inOrder, now);
            EXPECT_EQ(now, expected);
        }
    }
    eng::testing::Harness h;
    for (int now = 0, i = 0; i < 200; ++i) {
        const int next = NextAnimIndex(3, false, now);
        ASSERT_NE(next, now);
        ASSERT_TRUE(next >= 0 && next < 3);
        now = next;
    }
}

// The toy box lid: a tap plays "open" forwards, taps meanwhile are dropped, and the end reports
// the next direction; the next tap plays it backwards from its end.
TEST_F(KitRoomTest, ToyBoxLidOpensForwardsAndClosesBackwards) {
    ASSERT_TRUE(Enter(SceneNameType::BedRoom));
    PlayDBAnimFB* box = Get<PlayDBAnimFB>("ToyBox");
    ASSERT_TRUE(box->UAC);
    std::vector<bool> finished;
    box->onAnimFinished.Add([&](bool next) { finished.push_back(next); });

    Tap("ToyBox");
    ASSERT_FALSE(box->isPlayDone);
    eng::AnimationState* forward = box->UAC->GetState("open");
    ASSERT_NE(forward, nullptr);
    EXPECT_GT(forward->timeScale, 0);
    Tap("ToyBox");
    EXPECT_FALSE(box->isForword) << "the tap during the play changed nothing";
    h.Advance(0.8f);
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_TRUE(box->isPlayDone);

    Tap("ToyBox");
    eng::AnimationState* backward = box->UAC->GetState("open");
    ASSERT_NE(backward, nullptr);
    EXPECT_LT(backward->timeScale, 0);
    EXPECT_NEAR(backward->currentTime(), 0.6f - 2 / 60.0f, 0.02f) << "from its end";
    h.Advance(0.8f);
    EXPECT_EQ(finished, (std::vector<bool>{false, true}));
}

// Played backwards from a progress, an animation starts there (0 or below: at its start) and
// completes after running back to its start; an unknown name starts nothing.
TEST_F(KitRoomTest, PlayBackwardFromProgressStartsThereAndRunsBack) {
    ASSERT_TRUE(Enter(SceneNameType::BedRoom));
    eng::Armature* lid = Get<PlayDBAnimFB>("ToyBox")->UAC.get();
    ASSERT_NE(lid, nullptr);
    struct Case {
        float progress;
        float startTime;
    };
    for (const Case& c : {Case{1, 0.6f}, Case{0.5f, 0.3f}, Case{-1, 0}}) {
        SCOPED_TRACE(c.progress);
        eng::AnimationState* s = PlayBackwardFromProgress(*lid, "open", c.progress, 1);
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->currentTime(), c.startTime, 1e-4f);
        EXPECT_EQ(s->timeScale, -1);
    }
    int completed = 0;
    lid->AddEventListener(eng::AnimationEvent::kComplete, [&](const eng::AnimationEvent&) { ++completed; });
    PlayBackwardFromProgress(*lid, "open", 1, 1);
    h.Advance(0.5f);
    EXPECT_EQ(completed, 0);
    h.Advance(0.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(PlayBackwardFromProgress(*lid, "no such animation", 1, 1), nullptr);
}

// The cat plays its tricks in turn, each once, and sits again; a tap during a trick is ignored.
TEST_F(KitRoomTest, CatPlaysItsTricksInTurnAndReturnsToSitting) {
    ASSERT_TRUE(Enter(SceneNameType::Keting));
    PlayAnimRandomReturn_Click* cat = Get<PlayAnimRandomReturn_Click>("Cat");
    ASSERT_TRUE(cat->UAC);
    EXPECT_EQ(cat->startAnimName, "sit");

    Tap("Cat");
    EXPECT_EQ(cat->UAC->lastAnimationName(), "jump") << "in order from index 0 the second name comes first";
    EXPECT_FALSE(cat->canClick);
    Tap("Cat");
    EXPECT_EQ(cat->nowPlayIndex, 1);
    h.Advance(1);
    EXPECT_EQ(cat->UAC->lastAnimationName(), "sit");
    EXPECT_TRUE(cat->canClick);

    Tap("Cat");
    EXPECT_EQ(cat->UAC->lastAnimationName(), "stretch");

    // A name the armature lacks would never complete: the cat stays tappable.
    h.Advance(1.2f);
    cat->animNames = {"sit", "no such trick"};
    cat->nowPlayIndex = 0;
    cat->PlayDBAmin();
    EXPECT_TRUE(cat->canClick);
}

// The garden bird plays one of its extra animations on its timer, only while perching, and goes
// back to perching endlessly; with no extra animations it stays idle.
TEST_F(KitRoomTest, BirdPlaysAnExtraAnimationOnItsTimerAndPerchesAgain) {
    ASSERT_TRUE(Enter(SceneNameType::Garden));
    PlayAnimRandomTime* bird = Get<PlayAnimRandomTime>("Bird");
    ASSERT_TRUE(bird->UAC);
    int started = 0, back = 0;
    bird->onTargetAnimPlay.Add([&] { ++started; });
    bird->onAnimBackPlay.Add([&] { ++back; });
    for (int i = 0; i < 8 * 60 && started == 0; ++i) h.Step();
    ASSERT_EQ(started, 1) << "within the longest wait";
    EXPECT_EQ(bird->UAC->lastAnimationName(), bird->lastAnimName);
    bird->PlayDBAmin();
    EXPECT_EQ(started, 1) << "not idle: no second extra animation";
    h.Advance(1);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(bird->UAC->lastAnimationName(), "perch");
    EXPECT_EQ(bird->UAC->lastAnimationState()->playTimes(), 0);

    bird->animNames.clear();
    bird->PlayDBAmin();
    EXPECT_EQ(started, 1);
}
