/*
 * Exercises audio sources and listeners as components in a world, from playback control to volume,
 * tweens and scene data. With the null backend, world.Step is what moves playback: a step of 0.25
 * s adds that much times the pitch to a source's time. Tests act on the source, step the world and
 * read time and isPlaying back, or ask the module's mixer directly through Lock. The last test
 * sets fields through the component registry, as loaded data would.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/tween/Tweens.h"

namespace eng {
namespace {

// A world with the null backend and a listener; frames of a quarter second keep times exact.
class AudioSourceTest : public testing::Test {
protected:
    // The module goes in before the components that use it. The source created here is the first
    // one, so tests can find it in the mixer as slot 0.
    AudioSourceTest() : world(WorldSettings{PLAYHOUSE_FIXTURES_DIR "/audio"}) {
        module = world.AddModule(std::make_unique<AudioModule>());
        GameObject::Create("Camera")->AddComponent<AudioListener>();
        object = GameObject::Create("Speaker");
        source = object->AddComponent<AudioSource>();
        source->set_clip(AudioClip::Silent("one-second", 1.0f, 8000));
    }
    void Steps(int n) {
        // One step at a time, since an end or a loop wrap has to come out right across several
        // updates, not in one long jump.
        for (int i = 0; i < n; ++i) world.Step(0.25f);
    }

    World world;
    // The world owns the module, and the object and source live in it too. After DestroyImmediate
    // the matching pointer here must not be used again.
    AudioModule* module;
    GameObject* object;
    AudioSource* source;
};

struct ClockCase {
    const char* name;
    bool loop;
    float pitch;
    int steps;  // of 0.25 s
    float time;
    bool playing;
};

// Joins the fixture above with the case values, so the clock tests get the same world, listener
// and one-second clip.
class AudioSourceClockTest : public AudioSourceTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(AudioSourceClockTest, KeepsTimeWithTheFrameClock) {
    const ClockCase& c = GetParam();
    source->set_loop(c.loop);
    source->set_pitch(c.pitch);
    source->Play();
    Steps(c.steps);
    EXPECT_FLOAT_EQ(source->time(), c.time);
    EXPECT_EQ(source->isPlaying(), c.playing);
}

// The time is steps * 0.25 * pitch, wrapped at one second when looping: five steps give 1.25 and
// wrap to 0.25, and six at half pitch give 0.75. Reaching the end exactly counts as the end, so
// eight looping steps read 0, and without a loop the source stops and rewinds.
INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceClockTest,
                         testing::Values(ClockCase{"Midway", false, 1, 3, 0.75f, true},
                                         ClockCase{"EndsAndRewinds", false, 1, 4, 0, false},
                                         ClockCase{"LoopWraps", true, 1, 5, 0.25f, true},
                                         ClockCase{"LoopWrapsExactlyAtTheEnd", true, 1, 8, 0, true},
                                         ClockCase{"DoublePitchEndsEarly", false, 2, 2, 0, false},
                                         ClockCase{"DoublePitchMidway", false, 2, 1, 0.5f, true},
                                         ClockCase{"HalfPitchLoop", true, 0.5f, 6, 0.75f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, PauseHoldsTimeAndUnPauseResumes) {
    source->Play();
    Steps(1);
    source->Pause();
    // These two steps must leave no trace: after UnPause one more step reads 0.5, not 1.0.
    Steps(2);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    Steps(1);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopRewindsAndSeekWhileStoppedIsWherePlayStarts) {
    source->Play();
    Steps(2);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
    // Stop has put the time at zero, so this seek alone decides where Play begins: 0.5 plus one
    // step is 0.75.
    source->set_time(0.5f);
    source->Play();
    Steps(1);
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    source->Play();  // while playing: from the start
    EXPECT_FLOAT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, SeekWhilePlayingMovesPlayback) {
    source->Play();
    Steps(1);
    source->set_time(0.5f);
    Steps(1);
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
}

TEST_F(AudioSourceTest, SoundRunsInRealTimeWhateverTheTimeScale) {
    // A scale of zero freezes scaled game time, yet two steps must still move the sound by half a
    // second.
    world.time().timeScale = 0;
    source->Play();
    Steps(2);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
}

TEST_F(AudioSourceTest, DeactivatingStopsAndReactivatingPlaysOnAwake) {
    source->Play();
    Steps(1);
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(true);
    // playOnAwake has not been touched, so it is on by default, and enabling the object starts the
    // clip with no step in between. The time reads zero because deactivating stopped the sound and
    // did not just pause it.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
    source->playOnAwake = false;
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAnInactiveObjectIsRefusedWithALog) {
    object->SetActive(false);
    LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // The warning must name the object, so that the refused call can be traced to it.
    EXPECT_TRUE(log.Contains(LogType::Warning, "Speaker"));
}

TEST_F(AudioSourceTest, NewClipStopsTheSource) {
    source->Play();
    // The new clip must not carry on from the old one's position, so assigning it ends playback
    // until the next Play.
    source->set_clip(AudioClip::Silent("other", 2.0f));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsEndOnTheirOwnAndStopWithTheSource) {
    auto shot = AudioClip::Silent("shot", 0.5f, 8000);
    source->PlayOneShot(shot, 0.5f);
    EXPECT_FALSE(source->isPlaying());  // a one-shot is not the source's clip
    // The shot lasts two steps: it is still counted after the first and gone after the second.
    Steps(1);
    EXPECT_EQ(module->Lock()->OneShotCount(0), 1);
    Steps(1);
    EXPECT_EQ(module->Lock()->OneShotCount(0), 0);
    // Played again so that Stop has a live one-shot to end. The earlier one ran out by itself.
    source->PlayOneShot(shot);
    source->Stop();
    EXPECT_EQ(module->Lock()->OneShotCount(0), 0);
}

TEST_F(AudioSourceTest, DestroyedSourceFreesItsSlot) {
    source->Play();
    // Only the component goes, while its object stays and takes a new source. That source must
    // start from zero, with nothing left of the sound that was playing.
    world.DestroyImmediate(source);
    auto* again = object->AddComponent<AudioSource>();
    again->set_clip(AudioClip::Silent("x", 1.0f));
    again->Play();
    Steps(1);
    EXPECT_FLOAT_EQ(again->time(), 0.25f);
}

TEST_F(AudioSourceTest, VolumeFadeReachesTheMixerAndDiesWithTheSource) {
    source->Play();
    Tween fade = DOFade(source, 0, 1).SetEase(Ease::Linear);
    // The fade runs from 1 to 0 over one second, so two steps leave it at 0.5. The mixer holds its
    // own volume parameter, which must have followed the component's.
    Steps(2);
    EXPECT_NEAR(source->volume(), 0.5f, 1e-5f);
    EXPECT_NEAR(module->Lock()->params(0).volume, 0.5f, 1e-5f);
    EXPECT_TRUE(fade.IsActive());
    world.DestroyImmediate(object);
    // The tween's target is gone by now. This step must end the tween without writing to the
    // destroyed source.
    Steps(1);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(AudioSourceTest, VolumeStaysWithinZeroAndOne) {
    source->set_volume(1.4f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->set_volume(-0.2f);
    EXPECT_EQ(source->volume(), 0.0f);
}

TEST(AudioListenerTest, SoundIsHeardOnlyWithAListenerAtItsVolume) {
    World world;
    auto* module = world.AddModule(std::make_unique<AudioModule>());
    // Without a listener the master volume is zero, so sources are silent.
    EXPECT_EQ(module->Lock()->masterVolume(), 0.0f);
    GameObject* camera = GameObject::Create("Camera");
    camera->AddComponent<AudioListener>();
    AudioListener::set_volume(0.4f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.4f);
    EXPECT_FLOAT_EQ(module->Lock()->masterVolume(), 0.4f);
    {
        // The capture covers only the second listener, so the warning is known to come from adding
        // it.
        LogCapture log;
        GameObject::Create("Second")->AddComponent<AudioListener>();
        EXPECT_TRUE(log.Contains(LogType::Warning, "more than one active AudioListener"));
    }
    // The set volume belongs to listening as a whole, not to one component, so it survives the
    // loss of the first listener.
    camera->SetActive(false);
    EXPECT_FLOAT_EQ(module->Lock()->masterVolume(), 0.4f);  // the second one still listens
}

// Reads fields as the scene loader does and records its errors.
class RecordingContext : public FieldReadContext {
public:
    void Error(std::string_view message) override { errors.emplace_back(message); }
    // Object references are dropped, as the fields read here hold none.
    void DeferReference(std::string_view, std::function<void(GameObject*)>) override {}
    std::vector<std::string> errors;
};

TEST_F(AudioSourceTest, SceneDataNamesTheClipByResourcePath) {
    ComponentRegistry registry;
    RegisterAudioComponents(registry);
    const TypeInfo* type = registry.Find("AudioSource");
    ASSERT_NE(type, nullptr);
    RecordingContext ctx;
    const Json fields = {{"clip", "Sounds/Rain_Bg"}, {"loop", true}, {"volume", 0.3}, {"playOnAwake", false}};
    for (const auto& [field, value] : fields.items())
        EXPECT_TRUE(type->ReadField(*source, field, value, ctx)) << field;
    EXPECT_TRUE(ctx.errors.empty());
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "Rain_Bg");
    // Compares pointers: the field must hold the clip that Resources caches, not a copy of its
    // own.
    EXPECT_EQ(source->clip(), Resources::LoadShared<AudioClip>("Sounds/Rain_Bg"));  // loaded once
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);
    EXPECT_FALSE(source->playOnAwake);

    // An unknown clip must add exactly one error, holding the path that was asked for.
    type->ReadField(*source, "clip", "Sounds/Nothing", ctx);
    ASSERT_EQ(ctx.errors.size(), 1u);
    EXPECT_NE(ctx.errors[0].find("Sounds/Nothing"), std::string::npos);
    EXPECT_EQ(source->clip()->name(), "Rain_Bg");  // a bad value leaves the field alone
}

}  // namespace
}  // namespace eng
