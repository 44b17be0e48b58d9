/*
 * Drives the mixer by hand, with no device or world, and compares the samples it writes with
 * values worked out on paper. A test adds a source, gives it a clip and perhaps parameters, calls
 * Play, and then pulls frames through MixFrames, which is the only thing that moves time here. The
 * mixers run at 100 Hz and most clips do too, so one output frame uses one clip frame unless pitch
 * or clip rate says otherwise.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"

namespace eng {
namespace {

// Samples are interleaved: with two channels, four values make two frames.
std::shared_ptr<AudioClip> Ramp(std::vector<float> samples, int channels = 1, int frequency = 100) {
    return std::make_shared<AudioClip>("ramp", std::move(samples), channels, frequency);
}

std::vector<float> MixFrames(AudioMixer& mixer, int frames) {
    // The buffer starts at -9, a value no mix can give, so a sample that Mix fails to overwrite
    // shows up even where silence is expected.
    std::vector<float> out(static_cast<size_t>(frames) * mixer.outputChannels(), -9.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

struct MixCase {
    const char* name;
    // In order: volume, pitch, mute, loop. Empty braces keep the defaults, which play once at full
    // volume and normal pitch.
    AudioMixer::Params params;
    int outputChannels;
    // With two output channels the list is interleaved and holds twelve values for the six frames.
    std::vector<float> expected;  // six output frames of a four-frame clip 0.1 0.2 0.3 0.4
};

class AudioMixerMixTest : public testing::TestWithParam<MixCase> {};

TEST_P(AudioMixerMixTest, RendersTheClip) {
    const MixCase& c = GetParam();
    AudioMixer mixer(100, c.outputChannels);
    int id = mixer.AddSource();
    mixer.SetParams(id, c.params);
    mixer.SetClip(id, Ramp({0.1f, 0.2f, 0.3f, 0.4f}));
    mixer.Play(id);
    auto out = MixFrames(mixer, 6);
    // Must stop the test on a mismatch, because the loop indexes both lists by the size of one.
    ASSERT_EQ(out.size(), c.expected.size());
    for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], c.expected[i], 1e-5f) << "sample " << i;
}

// Pitch is the step through the clip per output frame. At 0.5 the reads fall at 0, 0.5, 1 and so
// on, the second giving (0.1 + 0.2) / 2 = 0.15. At 2 they fall at 0 and 2, and the next would be
// at 4, past the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioMixerMixTest,
    testing::Values(MixCase{"PlaysOnceThenSilence", {}, 1, {0.1f, 0.2f, 0.3f, 0.4f, 0, 0}},
                    MixCase{"Loops", {1, 1, false, true}, 1, {0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f}},
                    MixCase{"Volume", {0.5f, 1, false, false}, 1, {0.05f, 0.1f, 0.15f, 0.2f, 0, 0}},
                    MixCase{"Mute", {1, 1, true, false}, 1, {0, 0, 0, 0, 0, 0}},
                    // Half pitch reads between frames; looping interpolates the last frame towards the first.
                    MixCase{"HalfPitchInterpolates", {1, 0.5f, false, true}, 1, {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f}},
                    MixCase{"DoublePitchSkips", {1, 2, false, false}, 1, {0.1f, 0.3f, 0, 0, 0, 0}},
                    MixCase{"MonoToStereo", {}, 2, {0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0.4f, 0.4f, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioMixerTest, TimeIsTheClipFramesConsumed) {
    AudioMixer mixer(100, 1);
    int id = mixer.AddSource();
    mixer.SetClip(id, Ramp(std::vector<float>(50, 0.1f), 1, 50));  // one second at half the output rate
    mixer.Play(id);
    MixFrames(mixer, 30);
    // Thirty output frames at 100 Hz use 15 clip frames at 50 Hz, which is 0.3 s. framesMixed
    // counts output frames and so gives 30.
    EXPECT_DOUBLE_EQ(mixer.Time(id), 0.3);
    EXPECT_EQ(mixer.framesMixed(), 30u);
    // These 70 frames use the remaining 35 clip frames, so the clip ends exactly here and its time
    // goes back to zero.
    MixFrames(mixer, 70);
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_DOUBLE_EQ(mixer.Time(id), 0.0);
}

TEST(AudioMixerTest, StereoClipOnMonoOutputIsAveraged) {
    AudioMixer mixer(100, 1);
    int id = mixer.AddSource();
    mixer.SetClip(id, Ramp({0.2f, 0.6f, 0.4f, 0.0f}, 2));
    mixer.Play(id);
    auto out = MixFrames(mixer, 2);
    EXPECT_NEAR(out[0], 0.4f, 1e-6f);
    EXPECT_NEAR(out[1], 0.2f, 1e-6f);
}

TEST(AudioMixerTest, OneShotsAddUpScaleAndStopWithTheirSource) {
    AudioMixer mixer(100, 1);
    mixer.set_masterVolume(0.5f);
    int id = mixer.AddSource();
    mixer.SetParams(id, {0.8f, 1, false, false});
    mixer.SetClip(id, Ramp({0.5f, 0.5f, 0.5f}));
    mixer.Play(id);
    mixer.PlayOneShot(id, Ramp({0.25f, 0.25f, 0.25f, 0.25f, 0.25f}), 2.0f);
    auto out = MixFrames(mixer, 4);
    // Master volume and source volume scale both sounds, while the one-shot's own scale applies to
    // it alone: 0.4 * (0.5 + 0.5) = 0.4.
    EXPECT_NEAR(out[0], 0.5f * 0.8f * (0.5f + 0.25f * 2.0f), 1e-6f);
    EXPECT_NEAR(out[3], 0.5f * 0.8f * 0.25f * 2.0f, 1e-6f);  // the main clip ended, the one-shot goes on
    // Four of the one-shot's five frames are used, so it is still held when Stop is called.
    EXPECT_EQ(mixer.OneShotCount(id), 1);
    mixer.Stop(id);
    EXPECT_EQ(mixer.OneShotCount(id), 0);
    EXPECT_EQ(MixFrames(mixer, 1)[0], 0.0f);
}

TEST(AudioMixerTest, LoudSumIsClippedNotWrapped) {
    AudioMixer mixer(100, 1);
    for (int i = 0; i < 3; ++i) {
        int id = mixer.AddSource();
        mixer.SetClip(id, Ramp({0.6f, -0.6f}));
        mixer.Play(id);
    }
    // Three sources add up to 1.8 and -1.8, which must be held at the limits.
    auto out = MixFrames(mixer, 2);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_EQ(out[1], -1.0f);
}

TEST(AudioMixerTest, RemovedSlotIsReusedClean) {
    AudioMixer mixer(100, 1);
    int a = mixer.AddSource();
    mixer.SetClip(a, Ramp({0.5f, 0.5f}));
    // Loop, mute and an odd pitch are set so that the reused slot has state to shed.
    mixer.SetParams(a, {0.1f, 3, true, true});
    mixer.Play(a);
    mixer.RemoveSource(a);
    int b = mixer.AddSource();
    EXPECT_EQ(b, a);
    EXPECT_FALSE(mixer.IsPlaying(b));
    EXPECT_EQ(MixFrames(mixer, 1)[0], 0.0f);
}

}  // namespace
}  // namespace eng
