/*
 * Checks tweens by making them on a live World, advancing it in fixed steps and reading back the
 * animated value. Tweens made here run by themselves from the next step on, and the returned
 * handle is used to chain settings, control playback and ask about state. By default a finished
 * tween is killed and its handle turns false, so tests that reuse one switch auto-kill off. The
 * tests also cover callback order and what happens when a target is destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Tween;
using eng::Vector2;
using eng::Vector3;

constexpr float kStep = 0.25f;  // exact in binary, so pass ends land on a frame

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TweenTest : public ::testing::Test {
protected:
    eng::World world;
    eng::GameObject* go = eng::GameObject::Create("mover");
    eng::Transform* tr = go->transform();
    std::vector<std::string> calls;

    void Steps(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    // Returns the same tween with its callbacks attached, so a call can wrap a whole chain. The
    // callbacks write to the fixture's calls list, in the order they run.
    Tween Record(Tween t) {
        return t.OnStart([this] { calls.push_back("start"); })
            .OnUpdate([this] { calls.push_back("update"); })
            .OnComplete([this] { calls.push_back("complete"); });
    }
};

TEST_F(TweenTest, EachTransformTweenReachesItsEndAndPassesItsMidpoint) {
    struct Case {
        const char* name;
        std::function<Tween(eng::Transform*)> make;
        std::function<Vector3(eng::Transform*)> read;
        // The values expected after half a second and after the full second. World positions
        // include the parent's offset: "move x" starts at 10 + 1 = 11, so on its way to 13 it
        // passes 12.
        Vector3 mid, end;
    };
    auto pos = [](eng::Transform* t) { return t->position(); };
    auto local = [](eng::Transform* t) { return t->localPosition(); };
    auto scale = [](eng::Transform* t) { return t->localScale(); };
    auto euler = [](eng::Transform* t) { return t->localEulerAngles(); };
    // Each starts at local position (1, 2, 3) under a parent at (10, 0, 0), scale 1, no rotation.
    const Case cases[] = {
        {"move", [](auto* t) { return eng::DOMove(t, {20, 4, 3}, 1); }, pos, {15.5f, 3, 3}, {20, 4, 3}},
        {"move x keeps y and z", [](auto* t) { return eng::DOMoveX(t, 13, 1); }, pos, {12, 2, 3}, {13, 2, 3}},
        {"move y", [](auto* t) { return eng::DOMoveY(t, 4, 1); }, pos, {11, 3, 3}, {11, 4, 3}},
        {"move z", [](auto* t) { return eng::DOMoveZ(t, 5, 1); }, pos, {11, 2, 4}, {11, 2, 5}},
        {"local move", [](auto* t) { return eng::DOLocalMove(t, {3, 4, 5}, 1); }, local, {2, 3, 4}, {3, 4, 5}},
        {"local move x", [](auto* t) { return eng::DOLocalMoveX(t, 3, 1); }, local, {2, 2, 3}, {3, 2, 3}},
        {"local move y", [](auto* t) { return eng::DOLocalMoveY(t, 0, 1); }, local, {1, 1, 3}, {1, 0, 3}},
        {"local move z", [](auto* t) { return eng::DOLocalMoveZ(t, 1, 1); }, local, {1, 2, 2}, {1, 2, 1}},
        {"uniform scale", [](auto* t) { return eng::DOScale(t, 3.0f, 1); }, scale, {2, 2, 2}, {3, 3, 3}},
        {"vector scale", [](auto* t) { return eng::DOScale(t, Vector3(3, 1, 0), 1); }, scale, {2, 1, 0.5f}, {3, 1, 0}},
        {"scale x", [](auto* t) { return eng::DOScaleX(t, 2, 1); }, scale, {1.5f, 1, 1}, {2, 1, 1}},
        {"scale y", [](auto* t) { return eng::DOScaleY(t, 0, 1); }, scale, {1, 0.5f, 1}, {1, 0, 1}},
        {"scale z", [](auto* t) { return eng::DOScaleZ(t, 3, 1); }, scale, {1, 1, 2}, {1, 1, 3}},
        {"local rotate", [](auto* t) { return eng::DOLocalRotate(t, {0, 0, 90}, 1); }, euler, {0, 0, 45}, {0, 0, 90}},
        {"rotate", [](auto* t) { return eng::DORotate(t, {0, 0, 90}, 1); }, euler, {0, 0, 45}, {0, 0, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* parent = eng::GameObject::Create("parent");
        parent->transform()->set_position({10, 0, 0});
        auto* t = eng::GameObject::Create("t", parent->transform())->transform();
        t->set_localPosition({1, 2, 3});
        // The midpoints assume an even pace; the default ease would already be three quarters of
        // the way there.
        c.make(t).SetEase(Ease::Linear);
        Steps(2);
        ExpectNear(c.read(t), c.mid);
        Steps(2);
        ExpectNear(c.read(t), c.end);
        // Removes the child along with its parent, so the next case starts from a clean scene.
        world.DestroyImmediate(parent);
    }
}

TEST_F(TweenTest, AnchoredPositionTweensMoveTheRectTransform) {
    auto* rt = eng::GameObject::Create("panel", nullptr, true)->rectTransform();
    rt->set_anchoredPosition({10, 20});
    eng::DOAnchorPos(rt, {30, 40}, 1).SetEase(Ease::Linear);
    // Made at the same time as the first tween but delayed until that one ends. It reads its start
    // after the delay, so x runs from 30 to 0 while y keeps the 40 it was left at.
    eng::DOAnchorPosX(rt, 0, 1).SetDelay(1).SetEase(Ease::Linear);
    Steps(2);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(20, 30));
    Steps(2);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(30, 40));
    Steps(4);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 40));
}

TEST_F(TweenTest, RotationTakesTheShortestWayUnlessRelativeOrBeyond360) {
    struct Case {
        const char* name;
        float from;
        std::function<Tween(eng::Transform*)> make;
        float mid, end;
    };
    // From 350 to 10 the short way is +20, with its middle at 360, which is 0. From 10 to 300 it
    // is -70, with its middle at -25, or 335. FastBeyond360 keeps the full 540 degrees, so half is
    // 270 and the end shows as 180. The relative turn goes from 30 by -60 to -30, or 330.
    const Case cases[] = {
        {"shortest across zero", 350, [](auto* t) { return eng::DOLocalRotate(t, {0, 0, 10}, 1); }, 0, 10},
        {"shortest backwards", 10, [](auto* t) { return eng::DOLocalRotate(t, {0, 0, 300}, 1); }, 335, 300},
        {"beyond 360", 0, [](auto* t) { return eng::DOLocalRotate(t, {0, 0, 540}, 1, eng::RotateMode::FastBeyond360); },
         270, 180},
        {"relative", 30, [](auto* t) { return eng::DOLocalRotate(t, {0, 0, -60}, 1).SetRelative(); }, 0, 330},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tr->set_localEulerAngles({0, 0, c.from});
        c.make(tr).SetEase(Ease::Linear);
        Steps(2);
        // Compares by angular difference, because 0 and 360 are the same rotation but far apart as
        // numbers.
        EXPECT_NEAR(eng::DeltaAngle(tr->localEulerAngles().z, c.mid), 0, 1e-3f);
        Steps(2);
        EXPECT_NEAR(eng::DeltaAngle(tr->localEulerAngles().z, c.end), 0, 1e-3f);
    }
}

TEST_F(TweenTest, LoopsCountPassesAndEndWhereTheLastPassEnds) {
    struct Case {
        int passes;
        LoopType type;
        float end;       // x after every pass has run (start 0, target 10)
        float midway;    // x half-way through the second pass
    };
    // Restart begins each pass at 0, Yoyo turns round so an even number of passes ends at 0, and
    // Incremental adds 10 per pass: 15 half-way through the second and 30 after three. With a
    // single pass, the midway reading is simply the finished value.
    const Case cases[] = {
        {1, LoopType::Restart, 10, 10},   {2, LoopType::Restart, 10, 5},  {3, LoopType::Yoyo, 10, 5},
        {4, LoopType::Yoyo, 0, 5},        {2, LoopType::Yoyo, 0, 5},      {3, LoopType::Incremental, 30, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.passes) + " " + eng::EnumName(c.type));
        // Puts x back, since the previous case left it at its own end value.
        tr->set_localPosition({0, 0, 0});
        Tween t = eng::DOLocalMoveX(tr, 10, 1).SetEase(Ease::Linear).SetLoops(c.passes, c.type);
        Steps(6);
        EXPECT_NEAR(tr->localPosition().x, c.midway, 1e-4f);
        // Each pass takes four steps and six have already run; two spare steps then show that the
        // value stays put. For one pass this comes to zero further steps.
        Steps(4 * c.passes - 6 + 2);
        EXPECT_NEAR(tr->localPosition().x, c.end, 1e-4f);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsKeepGoing) {
    Tween t = eng::DOLocalRotate(tr, {0, 0, 90}, 1)
                  .SetRelative()
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Incremental);
    Steps(4 * 5 + 2);  // five and a half turns of 90 degrees
    EXPECT_TRUE(t.IsPlaying());
    // 5.5 turns of 90 make 495 degrees, which reads back as 135, hence the comparison by
    // difference.
    EXPECT_NEAR(eng::DeltaAngle(tr->localEulerAngles().z, 5.5f * 90), 0, 1e-3f);
    t.Complete();  // an endless tween has no end to jump to
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, CallbacksRunInOrderAndStartWaitsForTheDelay) {
    Record(eng::DOLocalMoveX(tr, 1, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear));
    Steps(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tr->localPosition().x, 0);
    tr->set_localPosition({-1, 0, 0});  // moved during the delay: the tween starts from here
    // The first of these steps uses up the delay, starting the tween and giving it an update at
    // -1. The second is half of the 0.5 second run, half-way from -1 to 1, which is 0.
    Steps(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update"}));
    EXPECT_EQ(tr->localPosition().x, 0);
    Steps(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "update", "complete"}));
    EXPECT_EQ(tr->localPosition().x, 1);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
    eng::DOLocalMoveX(tr, 1, 1);
    Steps(2);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(tr->localPosition().x, 0.75f, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextUpdate) {
    Tween t = Record(eng::DOLocalMoveX(tr, 5, 0));
    // Even a tween of no length writes nothing when it is made; the value and all three callbacks
    // come with the next step.
    EXPECT_EQ(tr->localPosition().x, 0);
    Steps(1);
    EXPECT_EQ(tr->localPosition().x, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "complete"}));
    EXPECT_FALSE(t);
}

TEST_F(TweenTest, KillSkipsTheCompletionAndCompleteJumpsToTheEnd) {
    Tween killed = Record(eng::DOLocalMoveX(tr, 5, 1));
    Steps(1);
    killed.Kill();
    Steps(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update"}));
    EXPECT_FALSE(killed.IsActive());

    calls.clear();
    Tween completed = Record(eng::DOLocalMoveY(tr, 5, 1).SetLoops(3, LoopType::Yoyo));
    // Completes before any step has run, so the start callback has to fire here too. An odd number
    // of Yoyo passes ends at the target, and the jump counts as one update, not one per pass.
    completed.Complete();
    EXPECT_EQ(tr->localPosition().y, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "complete"}));
    EXPECT_FALSE(completed.IsActive());
}

TEST_F(TweenTest, PausePlayRestartRewindAndPlayBackwards) {
    // Without this the tween would be killed on reaching 4, and the restart and rewind below would
    // have nothing to act on.
    Tween t = eng::DOLocalMoveX(tr, 4, 1).SetEase(Ease::Linear).SetAutoKill(false);
    Steps(2);
    t.Pause();
    Steps(2);
    EXPECT_EQ(tr->localPosition().x, 2);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Steps(1);
    EXPECT_EQ(tr->localPosition().x, 3);
    // Playing backwards goes on from the current place, so two steps take x from 3 to 1. The next
    // step reaches 0, where the tween stops but stays alive.
    t.PlayBackwards();
    Steps(2);
    EXPECT_EQ(tr->localPosition().x, 1);
    Steps(3);  // back at the start it waits there
    EXPECT_EQ(tr->localPosition().x, 0);
    EXPECT_FALSE(t.IsPlaying());
    t.PlayForward();
    Steps(4);
    EXPECT_EQ(tr->localPosition().x, 4);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());  // auto-kill off
    t.Restart();
    EXPECT_EQ(tr->localPosition().x, 0);
    Steps(1);
    EXPECT_EQ(tr->localPosition().x, 1);
    // Unlike Restart, Rewind goes back to the start and leaves the tween paused there.
    t.Rewind();
    Steps(2);
    EXPECT_EQ(tr->localPosition().x, 0);
    EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenTest, CreatedPausedWaitsForPlay) {
    Tween t = eng::DOLocalMoveX(tr, 4, 1).SetEase(Ease::Linear).Pause();
    Steps(3);
    EXPECT_EQ(tr->localPosition().x, 0);
    // The paused steps count for nothing: the first step after Play gives a quarter of the way,
    // not the end.
    t.Play();
    Steps(1);
    EXPECT_EQ(tr->localPosition().x, 1);
}

TEST_F(TweenTest, RunsWhileTheTargetIsInactiveAndDiesSilentlyWithIt) {
    Tween t = Record(eng::DOLocalMoveX(tr, 4, 1).SetEase(Ease::Linear));
    // Inactivity stops a routine but not a tween, which goes on moving the transform.
    go->SetActive(false);
    Steps(2);
    EXPECT_EQ(tr->localPosition().x, 2);
    calls.clear();
    // The destroy is deferred, so the tween may still get one update before its target is gone. It
    // must end without calling complete.
    world.Destroy(go);
    Steps(4);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(calls.empty() || calls == std::vector<std::string>{"update"});  // at most the frame it was destroyed in
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "complete"), 0);
}

TEST_F(TweenTest, ATargetDestroyedByACallbackIsNotWrittenAfterwards) {
    auto* doomed = eng::GameObject::Create("doomed");
    // The start callback runs before the first value is written, so the target has to be checked
    // again after the callback and not only at the beginning of the update.
    Tween t = eng::DOLocalMoveX(doomed->transform(), 4, 1).OnStart([&] { world.DestroyImmediate(doomed); });
    Steps(2);  // ASan reports any write to the freed transform
    EXPECT_FALSE(t.IsActive());
    // Calls on a dead handle must do nothing; here a write would go to the freed transform.
    t.Rewind();
    t.Complete();
}

TEST_F(TweenTest, ATransformTweenBoundToAnotherObjectStillDiesWithItsTransform) {
    auto* doomed = eng::GameObject::Create("doomed");
    // SetTarget binds the tween to an object that stays alive, yet it still writes to the doomed
    // transform, so it has to watch that one as well.
    Tween t = eng::DOLocalMoveX(doomed->transform(), 4, 1).SetTarget(go);
    Steps(1);
    world.DestroyImmediate(doomed);
    Steps(2);  // ASan reports any write to the freed transform
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    auto* other = eng::GameObject::Create("other")->transform();
    Tween a = eng::DOLocalMoveX(tr, 4, 1), b = eng::DOScale(tr, 2.0f, 1), c = eng::DOLocalMoveX(other, 4, 1);
    EXPECT_TRUE(eng::Tweens::IsTweening(tr));
    // Kill reports how many tweens it ended: the move and the scale on tr, but not the move on the
    // other transform.
    EXPECT_EQ(eng::Tweens::Kill(tr), 2);
    EXPECT_FALSE(a || b);
    EXPECT_TRUE(c.IsActive());
    EXPECT_FALSE(eng::Tweens::IsTweening(tr));
    EXPECT_EQ(eng::Tweens::TotalPlayingTweens(), 1);
}

TEST_F(TweenTest, RelativeFromSpeedBasedAndUnscaled) {
    struct Case {
        const char* name;
        std::function<Tween(eng::Transform*)> make;
        // atStart is read straight after creation, before any step, so it shows that From writes
        // its value immediately.
        float atStart, after1s, end;
        float timeScale = 1;
    };
    // Every case starts at x = 2. "relative" ends at 2 + 3 = 5 and "relative from" begins at 2 + 4
    // = 6. "speed based" reads the 2 as units per second, so the 6 units to 8 take 3 seconds.
    // "unscaled" moves even though the time scale is 0.
    const Case cases[] = {
        {"relative", [](auto* t) { return eng::DOLocalMoveX(t, 3, 2).SetRelative(); }, 2, 3.5f, 5},
        {"from", [](auto* t) { return eng::DOLocalMoveX(t, 8, 2).From(); }, 8, 5, 2},
        {"relative from", [](auto* t) { return eng::DOLocalMoveX(t, 4, 2).From(true); }, 6, 4, 2},
        {"speed based", [](auto* t) { return eng::DOLocalMoveX(t, 8, 2).SetSpeedBased(); }, 2, 4, 8},
        {"unscaled", [](auto* t) { return eng::DOLocalMoveX(t, 4, 2).SetUpdate(true); }, 2, 3, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Time::set_timeScale(c.timeScale);
        tr->set_localPosition({2, 0, 0});
        c.make(tr).SetEase(Ease::Linear);
        EXPECT_EQ(tr->localPosition().x, c.atStart);
        Steps(4);
        EXPECT_NEAR(tr->localPosition().x, c.after1s, 1e-4f);
        // Brings the total to 3 seconds, exactly what the speed-based case needs; the others
        // finished after 2 and hold their end value.
        Steps(8);
        EXPECT_NEAR(tr->localPosition().x, c.end, 1e-4f);
    }
}

TEST_F(TweenTest, PunchAndShakeLeaveTheStartAndComeBackToIt) {
    struct Case {
        const char* name;
        std::function<Tween(eng::Transform*)> make;
        std::function<Vector3(eng::Transform*)> read;
    };
    const Case cases[] = {
        {"punch position", [](auto* t) { return eng::DOPunchPosition(t, {0, 2, 0}, 1, 4); },
         [](auto* t) { return t->localPosition(); }},
        {"punch scale", [](auto* t) { return eng::DOPunchScale(t, {0.5f, 0.5f, 0}, 1, 4); },
         [](auto* t) { return t->localScale(); }},
        {"shake", [](auto* t) { return eng::DOShakePosition(t, 1, 0.5f); }, [](auto* t) { return t->localPosition(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tr->set_localPosition({1, 1, 0});
        const Vector3 start = c.read(tr);
        c.make(tr);
        float farthest = 0;
        // Sixty default steps cover the one-second duration.
        for (int i = 0; i < 60; ++i) {
            world.Step();
            farthest = std::max(farthest, glm::length(c.read(tr) - start));
            EXPECT_LE(glm::length(c.read(tr) - start), 2.0f);
        }
        // Rules out a tween that never moves, which would pass both the upper limit and the return
        // to the start.
        EXPECT_GT(farthest, 0.1f);
        ExpectNear(c.read(tr), start);
    }
}

struct Tint {
    eng::Color color{1, 1, 1, 1};
};

TEST_F(TweenTest, AnRgbTweenAndAnAlphaTweenShareOneColour) {
    // The getter and setter hold references to this local, so it must outlive the tweens' last
    // update.
    Tint tint;
    auto get = [&tint] { return tint.color; };
    auto set = [&tint](const eng::Color& c) { tint.color = c; };
    // The mask keeps this tween off the alpha channel, so the 0.2 in its target is never used and
    // the alpha tween below has that channel to itself.
    eng::Tweens::ToColor(get, set, {0, 0.5f, 0, 0.2f}, 1, eng::TweenMask::RGB).SetEase(Ease::Linear);
    eng::Tweens::ToAlpha(get, set, 0, 2).SetEase(Ease::Linear);
    Steps(2);
    // After half a second the one-second colour tween is half done, with green going from 1 to
    // 0.75, while the two-second alpha tween has covered a quarter, from 1 to 0.75.
    EXPECT_EQ(tint.color, eng::Color(0.5f, 0.75f, 0.5f, 0.75f));
    Steps(6);
    EXPECT_EQ(tint.color, eng::Color(0, 0.5f, 0, 0));
    // Without a mask the tween drives all four channels, so alpha also returns to 1.
    eng::Tweens::ToColor(get, set, {1, 1, 1, 1}, 1).SetEase(Ease::Linear);
    Steps(4);
    EXPECT_EQ(tint.color, eng::Color(1, 1, 1, 1));
}

TEST_F(TweenTest, AFloatTweenCallsItsSetterAndUpdateEveryFrameAndDiesWithItsTarget) {
    float volume = 1;
    std::vector<float> seen;
    // Tweens a plain variable through a getter and a setter. SetTarget ties its life to an object,
    // so destroying that object stops the writes and the volume stays at 0.5.
    eng::Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 0, 1)
        .SetEase(Ease::Linear)
        .SetTarget(go)
        .OnUpdate([&] { seen.push_back(volume); });
    Steps(2);
    // The update callback runs after the setter and therefore sees the new value of the same
    // frame.
    EXPECT_EQ(seen, (std::vector<float>{0.75f, 0.5f}));
    world.DestroyImmediate(go);
    Steps(2);
    EXPECT_EQ(volume, 0.5f);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(TweenTest, ATweenMadeDuringTheTweenPassStartsInTheNextOne) {
    Tween second;
    // A zero duration completes in the first step, so the second tween is made while the tween
    // pass is still running. It must not be advanced in that pass; one step later y is a quarter
    // of 4.
    eng::DOLocalMoveX(tr, 1, 0).OnComplete([&] { second = eng::DOLocalMoveY(tr, 4, 1).SetEase(Ease::Linear); });
    Steps(1);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(tr->localPosition().y, 0);
    Steps(1);
    EXPECT_EQ(tr->localPosition().y, 1);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndKillsOnlyItsTween) {
    eng::LogCapture capture;
    Tween failing = eng::DOLocalMoveY(tr, 4, 1).OnUpdate([] { throw std::runtime_error("boom"); });
    Tween other = eng::DOLocalMoveX(tr, 1, 1).SetEase(Ease::Linear);
    Steps(2);
    // The callback throws on its first update, and a count of one after two steps shows that the
    // tween was killed there and not called again.
    EXPECT_EQ(capture.Count("Tween on mover failed: boom"), 1);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_EQ(tr->localPosition().x, 0.5f) << "the other tween keeps running";
}

}  // namespace
