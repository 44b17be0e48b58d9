/*
 * Runs the placeholder clip tool as a separate process and checks what it leaves on disk. Run
 * builds the command line, the tool writes clips and a manifest.json of names and lengths, and the
 * tests read these back through AudioClipLoader and Manifest. The test's own folder serves as the
 * resources root, with Sounds below it as the output folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/audio/AudioClipLoader.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class PlaceholderClipToolTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart. The folder is
        // cleared first because an id can come round again after a run that never reached
        // TearDown.
        root = fs::temp_directory_path() / ("placeholder_clips_" + std::to_string(::getpid()));
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // The arguments pass through the shell, which splits them at spaces. The result is the raw
    // status from system, so tests only compare it with zero.
    int Run(const std::string& args) {
        const std::string command = std::string(PLAYHOUSE_CLIP_TOOL) + " " + args + " > /dev/null 2>&1";
        return std::system(command.c_str());
    }
    // Needs a run that wrote the file, since parsing a missing one throws.
    nlohmann::json Manifest() {
        std::ifstream in(root / "Sounds" / "manifest.json");
        return nlohmann::json::parse(in);
    }

    fs::path root;
};

TEST_F(PlaceholderClipToolTest, WritesDistinctClipsAndTheirLengths) {
    ASSERT_EQ(Run("--out " + (root / "Sounds").string() + " Click Pop Keting_Bg"), 0);
    const nlohmann::json manifest = Manifest();
    auto clips = AudioClipLoader::LoadAll(root, "Sounds");
    ASSERT_EQ(clips.size(), 3u);
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip->name());
        EXPECT_FALSE(clip->isSilent());
        EXPECT_EQ(clip->channels(), 1);
        ASSERT_TRUE(manifest.contains(clip->name()));
        EXPECT_NEAR(clip->length(), manifest[clip->name()].get<float>(), 1e-4f);
        const bool music = clip->name() == "Keting_Bg";
        EXPECT_EQ(clip->frequency(), music ? 11025 : 22050);
        if (music) {
            EXPECT_GE(clip->length(), 2.5f);
        } else {
            EXPECT_GE(clip->length(), 0.2f);
            EXPECT_LE(clip->length(), 1.5f);
        }
    }
    // LoadAll sorts by name, which puts Keting_Bg at index 1, between the two.
    EXPECT_NE(clips[0]->data(), clips[2]->data());  // Click and Pop
}

TEST_F(PlaceholderClipToolTest, RerunKeepsOtherManifestEntriesAndIsRepeatable) {
    const std::string out = "--out " + (root / "Sounds").string();
    ASSERT_EQ(Run(out + " Click Pop"), 0);
    auto first = AudioClipLoader::Load(root, "Sounds/Click");
    ASSERT_EQ(Run(out + " Click Splash"), 0);
    // Click is in both runs, so Click, Pop and Splash make three entries.
    EXPECT_EQ(Manifest().size(), 3u);
    auto second = AudioClipLoader::Load(root, "Sounds/Click");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->data(), second->data());
}

TEST_F(PlaceholderClipToolTest, BadArgumentsFailWithoutWriting) {
    // In turn: no output folder, no clip names, a name that climbs out of the folder, and an
    // option the tool must reject.
    for (const std::string& args : {std::string("Click"), "--out " + root.string(), "--out " + root.string() + " ../x",
                                   "--out " + root.string() + " --loud Click"}) {
        EXPECT_NE(Run(args), 0) << args;
        EXPECT_FALSE(fs::exists(root / "manifest.json")) << args;
    }
}

}  // namespace
}  // namespace eng
