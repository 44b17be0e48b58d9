/*
 * Checks that named reads, writes, listings and deletions stay inside one data folder and that
 * replacing a file is atomic. The fixture builds a Files on a folder inside a temporary one, and a
 * second temporary folder stands for the world outside. Tests go through Files or AtomicFile, then
 * look at the disk directly, because the listing of Files hides temporary files. The last test
 * needs no fixture and changes the process environment, which it puts back at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Files.h"
#include "StopAtStep.h"
#include "TempFolder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using testing_platform::ReadFile;
using testing_platform::StopAtStep;
using testing_platform::TempFolder;
using testing_platform::WriteFile;

// Names of everything in a folder, temporary files included.
std::vector<std::string> RawListing(const fs::path& folder) {
    // directory_iterator gives no fixed order, so the names are sorted to make whole listings
    // comparable.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FilesTest : public ::testing::Test {
protected:
    TempFolder temp;
    TempFolder outside;
    // Declared after temp and before files, because members are built in this order and each needs
    // the one before. Nothing here creates the folder, so the first test's is_directory check
    // shows that Files does.
    fs::path dataDir = temp.path() / "data";
    Files files{dataDir};
};

TEST_F(FilesTest, WritesReadsListsAndDeletesInsideTheFolder) {
    EXPECT_TRUE(fs::is_directory(dataDir));
    EXPECT_TRUE(files.Write("save.json", "{}"));
    // The explicit length 6 keeps the zero byte and the byte after it; a plain literal would end
    // at the zero.
    EXPECT_TRUE(files.Write("icons/a.png", std::string("\x89PNG\0\1", 6)));
    EXPECT_EQ(files.Read("save.json"), "{}");
    EXPECT_EQ(files.Read("icons/a.png"), std::string("\x89PNG\0\1", 6));
    EXPECT_EQ(files.List(), (std::vector<std::string>{"icons", "save.json"}));
    EXPECT_EQ(files.List("icons"), (std::vector<std::string>{"a.png"}));

    EXPECT_TRUE(files.Write("save.json", "{\"a\":1}"));
    EXPECT_EQ(files.Read("save.json"), "{\"a\":1}");
    // Deleting a folder name takes its contents along, so the icon inside must be gone too.
    EXPECT_TRUE(files.Delete("icons"));
    EXPECT_FALSE(files.Exists("icons/a.png"));
    EXPECT_EQ(files.Read("missing.txt"), std::nullopt);
    EXPECT_EQ(files.List(), (std::vector<std::string>{"save.json"}));
}

TEST_F(FilesTest, RefusesNamesThatLeaveTheFolder) {
    // The two links differ only in their target, so a check of the name's text alone could not
    // tell "escape/a.txt" from "alias/a.txt".
    fs::create_symlink(outside.path(), dataDir / "escape");
    fs::create_directory(dataDir / "real");
    fs::create_symlink(dataDir / "real", dataDir / "alias");
    struct Case {
        std::string name;
        bool allowed;
    };
    // The last name needs its length of 3: without it the string would be just "a", which is an
    // allowed name.
    const Case cases[] = {
        {"a.txt", true},
        {"deep/er/a.txt", true},
        {"./a.txt", true},
        {"alias/a.txt", true},  // a link that stays inside
        {"../a.txt", false},
        {"deep/../../a.txt", false},
        {"deep/../a.txt", false},  // ".." is refused outright
        {"/etc/passwd", false},
        {(outside.path() / "a.txt").string(), false},
        {"escape/a.txt", false},
        {"escape", false},
        {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        // A fresh capture per name, so that an allowed name must log no error and a refused one
        // must log at least one.
        LogCapture log;
        EXPECT_EQ(files.Resolve(c.name).has_value(), c.allowed) << c.name;
        EXPECT_EQ(files.Write(c.name, "x"), c.allowed) << c.name;
        EXPECT_EQ(log.ErrorCount() > 0, !c.allowed) << c.name;
    }
    // Looks at the target itself: no write may have passed through the link or the absolute path.
    EXPECT_TRUE(fs::is_empty(outside.path()));
    // An empty name would mean the data folder itself, so deleting it is refused.
    EXPECT_FALSE(files.Delete(""));
    EXPECT_TRUE(fs::exists(dataDir));
}

TEST_F(FilesTest, CrashBetweenWriteAndRenameKeepsTheOldFile) {
    ASSERT_TRUE(files.Write("save.json", "old"));
    // Starts as true, so the false expected below can only come from Write.
    bool written = true;
    {
        StopAtStep crash("rename");
        written = files.Write("save.json", "new");
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(files.Read("save.json"), "old");
    // The crash left a complete temp file beside it; listings leave it out.
    const auto raw = RawListing(dataDir);
    // Exactly the leftover and save.json; the leftover is expected first in sorted order, hence
    // raw[0].
    ASSERT_EQ(raw.size(), 2u);
    EXPECT_TRUE(AtomicFile::IsTempName(raw[0])) << raw[0];
    EXPECT_EQ(ReadFile(dataDir / raw[0]), "new");
    EXPECT_EQ(files.List(), (std::vector<std::string>{"save.json"}));

    // The next write goes through and does not mistake the leftover for its own.
    EXPECT_TRUE(files.Write("save.json", "newer"));
    EXPECT_EQ(files.Read("save.json"), "newer");
    // The next start clears the leftover.
    Files(dataDir).RemoveLeftoverTempFiles();
    EXPECT_EQ(RawListing(dataDir), (std::vector<std::string>{"save.json"}));
}

TEST_F(FilesTest, AtomicWriteReplacesAFileOthersStillHoldOpen) {
    const fs::path target = dataDir / "held.txt";
    WriteFile(target, "before");
    // Opened before the replacement but read after it. A rename swaps the folder entry, while the
    // open stream stays on the old file.
    std::ifstream reader(target, std::ios::binary);
    ASSERT_TRUE(AtomicFile::Write(target, "after"));
    // A reader that opened the old file keeps reading it whole, never a mix.
    std::string seen((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
    EXPECT_EQ(seen, "before");
    EXPECT_EQ(ReadFile(target), "after");
}

TEST(FilesDefault, DataDirFollowsXdgDataHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer getenv returned. The pointer itself later
    // serves only to tell an unset variable from an empty one.
    const std::string keep = savedXdg ? savedXdg : "";
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(Files::DefaultDataDir(), fs::path("/xdg/data/playhouse"));
    ASSERT_NE(std::getenv("HOME"), nullptr);
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME is ignored, so the path falls back to the one under HOME.
    EXPECT_EQ(Files::DefaultDataDir(), fs::path(std::getenv("HOME")) / ".local/share/playhouse");
    if (savedXdg) ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace eng
