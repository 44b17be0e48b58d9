/*
 * Checks that audio clips are found, decoded and cached from a folder of fixture files. The decode
 * cases and most single tests call the loader directly with a root folder and a path without
 * extension, then look at the clip and at the errors a LogCapture gathered while it was in scope.
 * The last test goes through Resources instead, which needs the loader registered and a World
 * whose settings point at the folder above Resources.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"

namespace eng {
namespace {

const std::filesystem::path kRoot = PLAYHOUSE_FIXTURES_DIR "/audio/Resources";

// Expected results for one fixture. Frames are counted per channel, so a stereo file with 1103
// frames holds 2206 samples.
struct DecodeCase {
    const char* path;
    int frequency, channels, frames;
    // Two samples (frame, channel, value) that pin down format conversion.
    int frame0, channel0;
    float value0;
    int frame1, channel1;
    float value1;
};

class AudioClipDecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(AudioClipDecodeTest, DecodesFormatLengthAndSamples) {
    const DecodeCase& c = GetParam();
    LogCapture log;
    auto clip = AudioClipLoader::Load(kRoot, c.path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_FALSE(clip->isSilent());
    EXPECT_EQ(clip->frequency(), c.frequency);
    EXPECT_EQ(clip->channels(), c.channels);
    // The margin is a fiftieth of the length in whole frames: 80 for 4000, 22 for 1103 and 110 for
    // 5512.
    EXPECT_NEAR(clip->samples(), c.frames, c.frames / 50);  // Vorbis may pad the last block
    EXPECT_NEAR(clip->length(), static_cast<float>(c.frames) / c.frequency, 0.02f);
    EXPECT_NEAR(clip->Sample(c.frame0, c.channel0), c.value0, 0.02f);
    EXPECT_NEAR(clip->Sample(c.frame1, c.channel1), c.value1, 0.02f);
}

// The 8-bit values are centred on 128, so 192 gives (192 - 128) / 128 = 0.5 and 64 gives -0.5. In
// the ramp, frame 199 holds 99 * 300 = 29700. The name function drops the seven characters of
// "Sounds/", since a slash is not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(Files, AudioClipDecodeTest,
                         testing::Values(
                             // 16-bit mono ramp: frame i holds (i % 100) * 300 / 32768.
                             DecodeCase{"Sounds/Beep", 8000, 1, 4000, 1, 0, 300 / 32768.0f, 199, 0, 29700 / 32768.0f},
                             // 8-bit stereo: left 192, right 64.
                             DecodeCase{"Sounds/Click", 11025, 2, 1103, 10, 0, 0.5f, 10, 1, -0.5f},
                             // Vorbis stereo: 0.5 sin(2 pi f t) at 440 Hz left, 660 Hz right.
                             DecodeCase{"Sounds/Jingle", 22050, 2, 5512, 1000, 0, -0.1406f, 1000, 1, -0.2073f}),
                         [](const auto& info) { return std::string(info.param.path).substr(7); });

TEST(AudioClipLoaderTest, ManifestClipWithoutFileIsSilentOfListedLength) {
    auto clip = AudioClipLoader::Load(kRoot, "Sounds/Rain_Bg");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Rain_Bg");
    EXPECT_TRUE(clip->isSilent());
    EXPECT_FLOAT_EQ(clip->length(), 3.5f);
    EXPECT_EQ(clip->Sample(10, 0), 0.0f);
}

// A direct load reports a missing clip by null alone. The error for the same path comes when it is
// asked for through Resources, as the last test shows.
TEST(AudioClipLoaderTest, ClipNeitherOnDiskNorListedIsMissingWithoutALog) {
    LogCapture log;
    EXPECT_EQ(AudioClipLoader::Load(kRoot, "Sounds/Nothing"), nullptr);
    EXPECT_EQ(AudioClipLoader::Load(kRoot, "NoFolder/Nothing"), nullptr);
    EXPECT_TRUE(log.entries().empty());
}

TEST(AudioClipLoaderTest, LoadAllJoinsFilesAndManifestSortedByName) {
    LogCapture log;
    auto clips = AudioClipLoader::LoadAll(kRoot, "Sounds");
    std::vector<std::string> names;
    for (const auto& c : clips) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Beep", "Click", "Jingle", "Pop", "Rain_Bg"}));
    // A file wins over its manifest entry.
    EXPECT_FALSE(clips[0]->isSilent());
    // Pop is at index 3 of the sorted names and has only a manifest entry, so it comes back
    // silent.
    EXPECT_TRUE(clips[3]->isSilent());
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(AudioClipLoaderTest, BadFilesAreLoggedByPathAndTheRestLoads) {
    LogCapture log;
    auto clips = AudioClipLoader::LoadAll(kRoot, "Bad");
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0]->name(), "Fine");
    EXPECT_TRUE(log.Contains(LogType::Error, "Bad/Broken.wav"));
    EXPECT_TRUE(log.Contains(LogType::Error, "\"Gone\""));
}

// The third path climbs out and comes back to the real Beep clip, and is still refused: where a
// path ends up does not excuse leaving the folder on the way.
TEST(AudioClipLoaderTest, PathsLeavingTheResourcesFolderAreRefused) {
    for (const char* path : {"../audio/Resources/Sounds/Beep", "/etc/passwd", "Sounds/../../Resources/Sounds/Beep"}) {
        // A new capture for each path keeps an earlier path's error from satisfying this check.
        LogCapture log;
        EXPECT_EQ(AudioClipLoader::Load(kRoot, path), nullptr) << path;
        EXPECT_TRUE(log.Contains(LogType::Error, "leaves the resources folder")) << path;
    }
}

TEST(AudioClipResourcesTest, ClipsLoadOncePerWorldThroughResources) {
    AudioClipLoader::RegisterResourceLoader();
    World world(WorldSettings{PLAYHOUSE_FIXTURES_DIR "/audio"});
    auto beep = Resources::LoadShared<AudioClip>("Sounds/Beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->samples(), 4000);
    auto pop = Resources::LoadShared<AudioClip>("Sounds/Pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->isSilent());

    // The folder load must share the cache with the single loads before it, so the comparisons
    // below are of pointers, not of contents.
    auto folder = AudioClipLoader::LoadFolder("Sounds");
    ASSERT_EQ(folder.size(), 5u);
    EXPECT_EQ(folder[0], beep);  // the cached clip, not a second decode
    EXPECT_EQ(folder[3], pop);

    LogCapture log;
    EXPECT_EQ(Resources::LoadShared<AudioClip>("Sounds/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Sounds/Nothing"));
}

}  // namespace
}  // namespace eng
