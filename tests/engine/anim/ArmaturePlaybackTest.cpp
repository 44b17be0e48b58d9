/*
 * Steps the fixture's armature by hand and checks which events playback raises, when and how
 * often, and where the arm stands. The fixture's listener appends each event to `events`, which
 * Count and SecondsUntil search, so tests that run several cases on the one armature clear the
 * list between them when they count. The arm's angle doubles as a clock: "wave" turns it 90
 * degrees a second, so 22.5 means a quarter of a second was played.
 */
#include "tests/engine/anim/ArmatureFixture.h"

#include "engine/core/Debug.h"

using namespace eng;

namespace {

using Events = std::vector<std::string>;
using ArmaturePlaybackTest = ArmatureFixture;

TEST_F(ArmaturePlaybackTest, PlayRaisesStartFrameEventAndCompleteThenStops) {
    ASSERT_NE(armature->Play("wave"), nullptr);
    EXPECT_TRUE(armature->isPlaying());
    EXPECT_EQ(armature->lastAnimationName(), "wave");
    // Half a second more than "wave" lasts, so a second complete event or a pose that falls back
    // after the end would show.
    Advance(1.5f);
    EXPECT_EQ(events, (Events{"wave:start", "wave:frameEvent:mid", "wave:complete"}));
    EXPECT_FALSE(armature->isPlaying());
    EXPECT_TRUE(armature->isCompleted());
    EXPECT_FLOAT_EQ(ArmRotation(), 90) << "it stays on the last frame";
}

// With a negative scale the progress says how much is left to play: from 0.5 the arm starts at 45,
// stands at 22.5 after a quarter second and reaches 0 after half a second. Progress 0 would leave
// nothing to play, so it counts as the end and runs the full second, like 1.
TEST_F(ArmaturePlaybackTest, BackwardPlayFromAProgressRunsToTheStartAndCompletes) {
    struct Case {
        float progress;
        float secondsToComplete;
        float rotationAfterQuarterSecond;
    } cases[] = {
        {0.5f, 0.5f, 22.5f},
        {0.75f, 0.75f, 45},
        {0.0f, 1.0f, 67.5f},  // the whole animation, from the end
        {1.0f, 1.0f, 67.5f},
    };
    for (const auto& c : cases) {
        events.clear();
        armature->set_timeScale(-1);
        armature->GotoAndPlayByProgress("wave", c.progress, 1);
        Advance(0.25f);
        EXPECT_NEAR(ArmRotation(), c.rotationAfterQuarterSecond, 1e-3f) << c.progress;
        // SecondsUntil counts from its own call, so the quarter second already played is added
        // back.
        EXPECT_NEAR(0.25f + SecondsUntil("wave:complete"), c.secondsToComplete, 1e-3f) << c.progress;
        EXPECT_EQ(Count("wave:complete"), 1) << c.progress;
        EXPECT_EQ(Count("wave:loopComplete"), 0) << c.progress;
        EXPECT_NEAR(ArmRotation(), 0, 1e-3f) << "ends on the first frame, from " << c.progress;
        // The condition holds for each row: a start exactly on the event's time, 0.5 s, still
        // raises it, and the row with progress 0 passes it on the way down from the end.
        EXPECT_EQ(Count("wave:frameEvent:mid"), c.progress >= 0.5f || c.progress == 0 ? 1 : 0) << c.progress;
    }
}

// The last pass raises complete in place of loopComplete, so blink's three passes give 2 and 1. A
// count of -1 takes the animation's own number, and 0 never completes: 5.2 s of one-second passes
// give five loopCompletes.
TEST_F(ArmaturePlaybackTest, PlayTimesCountPassesAndMayChangeAfterTheStart) {
    struct Case {
        int playTimes;
        int loopCompletes;
        int completes;
    } cases[] = {
        {-1, 2, 1},  // blink's own count is 3
        {0, 5, 0},
        {1, 0, 1},
        {2, 1, 1},
    };
    for (const auto& c : cases) {
        events.clear();
        armature->Play("blink", c.playTimes);
        Advance(5.2f);
        EXPECT_EQ(Count("blink:loopComplete"), c.loopCompletes) << c.playTimes;
        EXPECT_EQ(Count("blink:complete"), c.completes) << c.playTimes;
    }
    events.clear();
    // The count is raised while the first pass is still running, so the end moves from 1 s to 2 s.
    armature->Play("blink", 1)->set_playTimes(2);
    EXPECT_NEAR(SecondsUntil("blink:complete"), 2, 1e-3f);
    EXPECT_EQ(armature->lastAnimationState()->currentPlayTimes(), 2);
}

// Playing at scale -1 starts from the last frame: 90 - 22.5 = 67.5. At scale 0 the arm stays on
// the first frame.
TEST_F(ArmaturePlaybackTest, TimeScaleScalesFreezesAndReverses) {
    struct Case {
        float timeScale;
        float rotationAfterQuarterSecond;
    } cases[] = {{1, 22.5f}, {2, 45}, {0.5f, 11.25f}, {0, 0}, {-1, 67.5f}};
    for (const auto& c : cases) {
        armature->set_timeScale(c.timeScale);
        armature->Play("wave");
        Advance(0.25f);
        EXPECT_NEAR(ArmRotation(), c.rotationAfterQuarterSecond, 1e-3f) << c.timeScale;
    }
    // The scale belongs to the armature and outlives Play, so the last case left it at -1. From 1,
    // the state's own 2 gives 0.25 * 2 = 0.5 s of animation, which is 45 degrees.
    armature->set_timeScale(1);
    armature->Play("wave")->timeScale = 2;
    Advance(0.25f);
    EXPECT_NEAR(ArmRotation(), 45, 1e-3f) << "a state's own scale multiplies the armature's";
}

TEST_F(ArmaturePlaybackTest, ProgressSeeksPoseAtOnce) {
    struct Case {
        float progress;
        float rotation;
    } cases[] = {{0, 0}, {0.25f, 22.5f}, {0.5f, 45}, {1, 90}};
    for (const auto& c : cases) {
        events.clear();
        armature->GotoAndStopByProgress("wave", c.progress);
        // Read before any time has passed: the seek itself poses the bones.
        EXPECT_NEAR(ArmRotation(), c.rotation, 1e-3f) << c.progress;
        Advance(0.5f);
        EXPECT_NEAR(ArmRotation(), c.rotation, 1e-3f) << "stopped at " << c.progress;
        EXPECT_FALSE(armature->isPlaying());
        EXPECT_TRUE(events.empty());
    }
    // The last case left `events` empty, which SecondsUntil relies on: with an old "wave:complete"
    // in the list it would return after its first step.
    armature->GotoAndPlayByProgress("wave", 0.5f);
    EXPECT_NEAR(SecondsUntil("wave:complete"), 0.5f, 1e-3f);
}

// The half second spent stopped must not count: the arm goes 22.5, 45, 67.5 over the three quarter
// seconds that are played. Both ways to resume, Play on the state and Play without a name on the
// armature, carry on with the same state object.
TEST_F(ArmaturePlaybackTest, StopPausesWhereItIsAndPlayResumes) {
    AnimationState* wave = armature->Play("wave");
    Advance(0.25f);
    armature->Stop("wave");
    Advance(0.5f);
    EXPECT_NEAR(ArmRotation(), 22.5f, 1e-3f);
    EXPECT_FALSE(armature->isPlaying());
    wave->Play();
    Advance(0.25f);
    EXPECT_NEAR(ArmRotation(), 45, 1e-3f);
    armature->Stop();
    EXPECT_FALSE(armature->isPlaying());
    EXPECT_EQ(armature->Play(), wave) << "Play() resumes what was stopped";
    Advance(0.25f);
    EXPECT_NEAR(ArmRotation(), 67.5f, 1e-3f);
}

TEST_F(ArmaturePlaybackTest, AnAnimationFadingOutRaisesNoEvents) {
    armature->Play("wave");
    // Steps are 0.0625 s, so this plays 0.125 s; the 1.2 s fade then carries "wave" to about 1.3
    // s, past its event at 0.5 s and its end at 1 s.
    Advance(0.1f);
    // Over the fade the old animation passes its "mid" event and its end; neither is raised.
    armature->FadeIn("walk", 1.2f, 0, 0, "", AnimationFadeOutMode::All);
    Advance(2);
    EXPECT_EQ(Count("wave:start"), 1);
    EXPECT_EQ(Count("wave:frameEvent:mid"), 0);
    EXPECT_EQ(Count("wave:complete"), 0);
    EXPECT_EQ(Count("walk:start"), 1);
    EXPECT_EQ(Count("walk:loopComplete"), 4);
    EXPECT_EQ(armature->GetState("wave"), nullptr) << "removed once faded out";
    EXPECT_EQ(armature->lastAnimationName(), "walk");
}

TEST_F(ArmaturePlaybackTest, FadeOutModeChoosesWhichAnimationsFade) {
    struct Case {
        AnimationFadeOutMode mode;
        bool waveFades;
    } cases[] = {
        {AnimationFadeOutMode::SameLayerAndGroup, false},  // wave is on layer 0, group "a"
        {AnimationFadeOutMode::SameLayer, true},
        {AnimationFadeOutMode::SameGroup, false},
        {AnimationFadeOutMode::All, true},
        {AnimationFadeOutMode::None, false},
    };
    for (const auto& c : cases) {
        armature->Stop();
        // Mode All clears what the previous case left playing, so each case starts with "wave"
        // alone.
        armature->FadeIn("wave", 0, 0, 0, "a", AnimationFadeOutMode::All);
        armature->FadeIn("walk", 0.2f, 0, 0, "b", c.mode);
        AnimationState* wave = armature->GetState("wave");
        // No time is advanced after the second FadeIn, so a null here means GetState stops finding
        // an animation as soon as it starts to fade, not when its 0.2 s are over.
        EXPECT_EQ(wave == nullptr, c.waveFades) << EnumName(c.mode);
    }
}

TEST_F(ArmaturePlaybackTest, ListenersMayStartAnotherAnimation) {
    // The listener calls Play from inside AdvanceTime, while the armature is still raising the
    // event of the animation that ended, so playback has to bear its states changing at that
    // point.
    armature->AddEventListener(AnimationEvent::kComplete, [this](const AnimationEvent& e) {
        if (e.animationName == "wave") armature->Play("walk");
    });
    armature->Play("wave");
    Advance(1.5f);
    EXPECT_EQ(armature->lastAnimationName(), "walk");
    EXPECT_TRUE(armature->isPlaying());
    EXPECT_EQ(Count("walk:start"), 1);
}

TEST_F(ArmaturePlaybackTest, NamesDurationsAndUnknownAnimations) {
    EXPECT_EQ(armature->animationNames(), (std::vector<std::string>{"wave", "walk", "blink", "pose", "eased"}));
    EXPECT_FLOAT_EQ(armature->GetAnimationDuration("walk"), 0.5f);
    EXPECT_FLOAT_EQ(armature->GetAnimationDuration("fly"), -1);
    LogCapture log;
    EXPECT_EQ(armature->Play("fly"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "no animation \"fly\""));
    // The failed Play("fly") left nothing to resume, so Play without a name falls back to the
    // default animation.
    EXPECT_EQ(armature->Play()->name(), "wave") << "the file's default";
}

}  // namespace
