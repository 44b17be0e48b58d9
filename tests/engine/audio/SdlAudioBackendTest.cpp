/*
 * Plays sources through the SDL backend, where an audio thread calls the mixer in real time and
 * the world is not stepped. Tests therefore wait for a condition with WaitFor rather than count
 * frames. SetUp picks SDL's dummy driver, and this has to happen before a test builds its
 * AudioModule. The last test names a driver that does not exist and expects the null backend,
 * which runs on world.Step again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// Waits for the audio thread, which runs in real time, with a generous limit.
template <class Pred>
bool WaitFor(Pred pred) {
    // A steady clock, so that a change of the system time can neither cut the wait short nor
    // stretch it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Tests never reach a real sound card, whatever the environment says.
class SdlAudioBackendTest : public testing::Test {
protected:
    // The last argument makes setenv replace a value already set. It also puts the dummy driver
    // back after the test that changes it.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

AudioSettings SdlSettings() {
    AudioSettings s;
    s.backend = AudioBackend::Sdl;
    s.frequency = 22050;
    s.bufferFrames = 512;
    return s;
}

TEST_F(SdlAudioBackendTest, PlaybackTimeIsTheSamplesTheMixerConsumed) {
    World world;
    auto* module = world.AddModule(std::make_unique<AudioModule>(SdlSettings()));
    ASSERT_EQ(module->backend(), AudioBackend::Sdl);
    // Rate and buffer size are read from the opened device, not from the settings, as a device may
    // grant other values.
    const int frequency = module->device().frequency();
    const int buffer = module->device().bufferFrames();
    GameObject::Create("Camera")->AddComponent<AudioListener>();
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    // A quarter-second clip at the device rate: each callback consumes exactly one buffer of it.
    std::vector<float> tone(static_cast<size_t>(frequency / 4));
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(static_cast<float>(i) * 0.1f);
    // At 22050 Hz the clip has 5512 frames, nearly eleven buffers of 512, which leaves time to
    // catch it midway.
    source->set_clip(std::make_shared<AudioClip>("tone", std::move(tone), 1, frequency));
    source->Play();

    // The game clock does not move: only the mixer moves the time.
    ASSERT_TRUE(WaitFor([&] { return source->time() > 0; }));
    const double consumed = static_cast<double>(source->time()) * frequency;
    // The time in frames must be a whole multiple of the buffer size. The small margin covers only
    // the rounding of a float time in seconds.
    EXPECT_NEAR(consumed, std::round(consumed / buffer) * buffer, 0.05) << "consumed " << consumed << " frames";
    EXPECT_TRUE(source->isPlaying());

    ASSERT_TRUE(WaitFor([&] { return !source->isPlaying(); }));
    // The end of the clip rewinds the source here just as it does on the frame clock.
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_GE(module->Lock()->framesMixed(), static_cast<uint64_t>(frequency / 4));
}

TEST_F(SdlAudioBackendTest, LoopKeepsPlayingUntilStopped) {
    World world;
    auto* module = world.AddModule(std::make_unique<AudioModule>(SdlSettings()));
    ASSERT_EQ(module->backend(), AudioBackend::Sdl);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->set_clip(AudioClip::Silent("short", 0.05f, module->device().frequency()));
    source->set_loop(true);
    source->Play();
    const uint64_t start = module->Lock()->framesMixed();
    const uint64_t threeLengths = static_cast<uint64_t>(module->device().frequency() * 0.15);
    // Counts mixed frames because the source's time wraps at each loop. More than 0.15 s, three
    // lengths of the clip, must pass. There is no listener, which silences the output but does not
    // hold playback back.
    ASSERT_TRUE(WaitFor([&] { return module->Lock()->framesMixed() - start > threeLengths; }));
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SdlAudioBackendTest, NoDeviceFallsBackToTheFrameClock) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Opened before the module is built, so that a warning given during construction is caught.
    LogCapture log;
    World world;
    auto* module = world.AddModule(std::make_unique<AudioModule>(SdlSettings()));
    EXPECT_EQ(module->backend(), AudioBackend::Null);
    EXPECT_TRUE(log.Contains(LogType::Warning, "falling back"));
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->set_clip(AudioClip::Silent("clip", 1.0f));
    source->Play();
    // The time moves by exactly this step, which shows that the frame clock and not a device
    // drives it.
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
}

}  // namespace
}  // namespace eng
