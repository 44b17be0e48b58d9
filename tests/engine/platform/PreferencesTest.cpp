/*
 * Runs the preferences through a whole world, from values set in memory to the files on disk and
 * back. A test's folder outlives its worlds, so Start, Quit and a second Start on the same folder
 * act as a restart that reads what the first session left. Save only asks for a write, which
 * happens when a frame ends or the world shuts down. To see just what is on disk, some tests load
 * a separate PreferenceStore, and failed or counted writes come from a step hook that AtomicFile
 * holds globally.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlatformModule.h"
#include "engine/platform/Preferences.h"
#include "StopAtStep.h"
#include "TempFolder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using testing_platform::ReadFile;
using testing_platform::StopAtStep;
using testing_platform::TempFolder;

const fs::path kFixtures = fs::path(PLAYHOUSE_FIXTURES_DIR) / "platform";

class PreferencesTest : public ::testing::Test {
protected:
    // A world with a platform module on the test's data folder, as the game starts.
    void Start() {
        // Call Quit first when a world is already running: the assignment destroys the old world
        // only after the new one has been built, so the two would overlap.
        world = std::make_unique<World>();
        PlatformSettings settings;
        settings.dataDir = folder.path();
        platform = world->AddModule(std::make_unique<PlatformModule>(settings));
    }
    // Shutdown is what writes changes still held in memory. The platform pointer refers to a
    // module owned by the world, so it is cleared once the world is gone.
    void Quit() {
        world->Shutdown();
        world.reset();
        platform = nullptr;
    }
    // Saves asked for in a frame are written at its end.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) world->Step(1.0f / 60);
    }
    fs::path file() const { return folder.path() / "prefs.json"; }
    // Directory order is unspecified, so callers may rely on the number of copies but not on their
    // order.
    std::vector<fs::path> CorruptCopies() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(folder.path()))
            if (e.path().filename().string().starts_with("prefs.json.corrupt-")) found.push_back(e.path());
        return found;
    }

    // Declared before the world so that it is destroyed after it: members go in reverse order, and
    // the folder must still exist while a world left running by a test is torn down.
    TempFolder folder;
    std::unique_ptr<World> world;
    PlatformModule* platform = nullptr;
};

TEST_F(PreferencesTest, KeepsEachKindAndGivesDefaultsForMissingOrOtherKinds) {
    Start();
    Preferences::SetString("name", "Lulu");
    Preferences::SetInt("coins", -12);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("empty", "");

    EXPECT_EQ(Preferences::GetString("name"), "Lulu");
    EXPECT_EQ(Preferences::GetInt("coins"), -12);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.1f);
    // An empty string is a stored value, not an absent one, so the fallback below must not be
    // used.
    EXPECT_TRUE(Preferences::HasKey("empty"));
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");

    // Each row holds what the three getters should return for one key. The values "d", 7 and 7.5
    // are the defaults passed in the loop, so "coins" gives -12 as an int but "d" as a string and
    // 7.5 as a float, with no conversion between number kinds.
    struct Case {
        const char* key;
        std::string asString;
        int asInt;
        float asFloat;
    };
    // Read as another kind, or absent: the default comes back.
    const Case cases[] = {
        {"name", "Lulu", 7, 7.5f},
        {"coins", "d", -12, 7.5f},
        {"volume", "d", 7, 0.1f},
        {"missing", "d", 7, 7.5f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Preferences::GetString(c.key, "d"), c.asString) << c.key;
        EXPECT_EQ(Preferences::GetInt(c.key, 7), c.asInt) << c.key;
        EXPECT_FLOAT_EQ(Preferences::GetFloat(c.key, 7.5f), c.asFloat) << c.key;
    }
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAll) {
    Start();
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::DeleteKey("a");
    // Deleting a key that was never set must leave the others alone, which the check on "b"
    // confirms.
    Preferences::DeleteKey("never there");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(Preferences::HasKey("b"));
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, SavedValuesComeBackAfterARestartWithTheirKinds) {
    Start();
    // Quotes and non-ASCII text inside the value must survive being written into a JSON file and
    // read back.
    Preferences::SetString("record", "{\"room\":\"Bedroom\",\"名字\":\"露露\"}");
    // The largest 32-bit int. It would come back changed if it passed through a float, which
    // rounds it to 2147483648.
    Preferences::SetInt("coins", 2147483647);
    Preferences::SetFloat("whole", 3.0f);
    Preferences::Save();
    Quit();

    Start();
    EXPECT_EQ(Preferences::GetString("record"), "{\"room\":\"Bedroom\",\"名字\":\"露露\"}");
    EXPECT_EQ(Preferences::GetInt("coins"), 2147483647);
    // A float that happens to be whole is still a float.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("whole", -1), 3.0f);
    EXPECT_EQ(Preferences::GetInt("whole", -1), -1);
}

// Save is never called here, so the value can only reach the disk through the shutdown in Quit.
TEST_F(PreferencesTest, QuittingSavesUnsavedChanges) {
    Start();
    Preferences::SetInt("coins", 5);
    Quit();
    Start();
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
}

TEST_F(PreferencesTest, SaveKeepsThePreviousGoodFileAsBackup) {
    Start();
    Preferences::SetInt("coins", 1);
    Preferences::Save();
    Frames();
    // The first save has no earlier file to keep, so no backup may appear yet.
    EXPECT_FALSE(fs::exists(platform->preferences().backupFile()));
    Preferences::SetInt("coins", 2);
    Preferences::Save();
    Frames();

    // After the second save the backup holds the file of the first one, with coins at 1, and the
    // main file holds 2.
    const std::string backup = ReadFile(platform->preferences().backupFile());
    EXPECT_NE(backup.find("1"), std::string::npos) << backup;
    EXPECT_NE(ReadFile(file()).find("2"), std::string::npos);
}

// The hook refuses the "rename" step, so the new content never takes the place of the old file.
// The running world was already given 2, which is why the check uses a fresh store that knows only
// the disk.
TEST_F(PreferencesTest, CrashWhileSavingKeepsTheLastSavedValues) {
    Start();
    Preferences::SetInt("coins", 1);
    Preferences::Save();
    Frames();
    Preferences::SetInt("coins", 2);
    {
        StopAtStep crash("rename");
        LogCapture log;
        Preferences::Save();
        Frames();
        EXPECT_TRUE(log.Contains(LogType::Error, "could not save"));
    }

    // The process dies here; the next start reads what is on disk.
    PreferenceStore nextStart(file());
    nextStart.Load();
    EXPECT_EQ(nextStart.GetInt("coins"), 1);
}

TEST_F(PreferencesTest, CorruptFileIsMovedAsideAndTheGameStartsEmpty) {
    for (const char* fixture : {"prefs-truncated.json", "prefs-array.json", "prefs-binary.json"}) {
        SCOPED_TRACE(fixture);
        // Overwriting is needed from the second round on, because the round before left a good
        // file behind.
        fs::copy_file(kFixtures / fixture, file(), fs::copy_options::overwrite_existing);
        const std::string original = ReadFile(file());
        // Must exist before Start, since the file is read, and the error logged, while the
        // platform module starts.
        LogCapture log;
        Start();

        EXPECT_TRUE(log.Contains(LogType::Error, "is corrupt"));
        EXPECT_FALSE(Preferences::HasKey("name"));
        const auto copies = CorruptCopies();
        // Stops the test here if the count is wrong, because the next line indexes the list.
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadFile(copies[0]), original);

        // Play goes on and saves normally.
        Preferences::SetInt("coins", 3);
        Preferences::Save();
        Quit();
        Start();
        EXPECT_EQ(Preferences::GetInt("coins"), 3);
        Quit();
        // Without this the next round would find two copies and fail its count of one.
        fs::remove(copies[0]);
    }
}

TEST_F(PreferencesTest, ReadsAHandWrittenFile) {
    fs::copy_file(kFixtures / "prefs-good.json", file());
    Start();
    EXPECT_EQ(Preferences::GetString("name"), "Lulu");
    EXPECT_EQ(Preferences::GetInt("coins"), 12);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.5f);
}

// Counts the files atomic writes create.
int createdFiles = 0;
// Returning true lets the write go on; StopAtStep's hook returns false to stop it. A plain
// function has nowhere to keep state, so the count lives outside it and the test resets it before
// use.
bool CountCreates(std::string_view step) {
    if (step == "create") ++createdFiles;
    return true;
}

TEST_F(PreferencesTest, SavesOfOneFrameAreOneWriteAtItsEnd) {
    Start();
    AtomicFile::set_stepHookForTests(&CountCreates);
    createdFiles = 0;
    for (int i = 0; i < 10; ++i) {
        Preferences::SetInt("coins", i);
        Preferences::Save();
    }
    // Ten saves have been asked for, but no frame has ended, so nothing may be on disk yet.
    EXPECT_FALSE(fs::exists(file())) << "written before the frame ended";
    Frames();
    EXPECT_EQ(createdFiles, 1);
    EXPECT_NE(ReadFile(file()).find("9"), std::string::npos);

    // Nothing asked: nothing written. Setting a value it already has asks for nothing either.
    Frames(3);
    // 9 is the last value the loop set, so this changes nothing and the count stays at 1.
    Preferences::SetInt("coins", 9);
    Preferences::Save();
    Frames();
    EXPECT_EQ(createdFiles, 1);

    // A change not yet saved is written at quit.
    Preferences::SetInt("coins", 10);
    // No frame is stepped after this request, so Quit has to carry it out.
    Preferences::Save();
    Quit();
    // The hook is global and would otherwise stay active in later tests. It is removed only after
    // Quit so that the write at shutdown is counted, making two in all.
    AtomicFile::set_stepHookForTests(nullptr);
    EXPECT_EQ(createdFiles, 2);
    PreferenceStore nextStart(file());
    nextStart.Load();
    EXPECT_EQ(nextStart.GetInt("coins"), 10);
}

// Builds well-formed JSON with the given number of arrays inside each other: Nested(2) is {"x":
// [[]]}.
std::string Nested(int depth) { return "{\"x\": " + std::string(depth, '[') + std::string(depth, ']') + "}"; }

TEST_F(PreferencesTest, CorruptFileFallsBackToTheBackupAndNoLaterSaveLosesIt) {
    // The spoil function damages only the main file and runs between sessions, while no world has
    // it in use.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
    };
    // The damage ranges from broken text to valid JSON of the wrong shape. 1e400 is correct JSON
    // syntax but lies beyond the range of a double, and a deleted file must lead to the backup
    // just as a damaged one does.
    const Case cases[] = {
        {"truncated", [](const fs::path& f) { fs::resize_file(f, 10); }},
        {"emptied", [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"nested 10000 deep", [](const fs::path& f) { testing_platform::WriteFile(f, Nested(10000)); }},
        {"number out of range", [](const fs::path& f) { testing_platform::WriteFile(f, "{\"coins\": 1e400}"); }},
        {"not an object", [](const fs::path& f) { testing_platform::WriteFile(f, "[1, 2]"); }},
        {"deleted", [](const fs::path& f) { fs::remove(f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the main file, backup and set-aside copies of the previous case, which would
        // otherwise decide what this one recovers. The folder itself goes too, so it is created
        // again.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        // Two sessions that saved: the backup holds the first, the file the second.
        Start();
        Preferences::SetString("name", "Lulu");
        Preferences::SetInt("coins", 1);
        Preferences::Save();
        Frames();
        Quit();
        Start();
        Preferences::SetInt("coins", 2);
        Preferences::Save();
        Frames();
        Quit();
        c.spoil(file());

        LogCapture log;
        Start();
        EXPECT_TRUE(log.Contains(LogType::Warning, "read the backup")) << c.what;
        EXPECT_EQ(Preferences::GetString("name"), "Lulu");
        // The 2 was only in the spoiled file; the backup still holds the first session's 1.
        EXPECT_EQ(Preferences::GetInt("coins"), 1);
        // Play goes on and saves, twice: each backup taken is one of the recovered record.
        Preferences::SetInt("coins", 3);
        // The spoiled file must not replace the good backup during this save. The next save then
        // turns the file holding 3 into the backup, so the disk ends with 4 in the file and 3 in
        // the backup.
        Preferences::Save();
        Frames();
        Preferences::SetInt("coins", 4);
        Preferences::Save();
        Frames();
        Quit();
        // concat appends to the file name without a separator, giving prefs.json.bak beside the
        // main file.
        PreferenceStore backup(fs::path(file()).concat(".bak"));
        backup.Load();
        EXPECT_EQ(backup.GetString("name"), "Lulu");
        EXPECT_EQ(backup.GetInt("coins"), 3);
        Start();
        EXPECT_EQ(Preferences::GetInt("coins"), 4);
        Quit();
    }
}

TEST_F(PreferencesTest, WhenFileAndBackupAreBothCorruptBothAreKeptAsideAndTheGameStartsEmpty) {
    testing_platform::WriteFile(file(), "{\"coins\": ");
    // This text is well-formed JSON, so the test also fixes that nesting 100 deep is already
    // refused.
    testing_platform::WriteFile(fs::path(file()).concat(".bak"), Nested(100));
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(LogType::Error, "no readable backup either; starting with empty preferences"));
    EXPECT_FALSE(Preferences::HasKey("coins"));
    EXPECT_EQ(CorruptCopies().size(), 1u);
    int asideBackups = 0;
    // CorruptCopies does not match these names, because ".bak" comes before ".corrupt-", so they
    // are counted here. Each comparison adds 1 or 0.
    for (const auto& e : fs::directory_iterator(folder.path()))
        asideBackups += e.path().filename().string().starts_with("prefs.json.bak.corrupt-");
    EXPECT_EQ(asideBackups, 1);
    Preferences::SetInt("coins", 5);
    Quit();
    Start();
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
}

// A number that does not fit the requested kind gives the default instead of a wrapped or clamped
// value. 4294967301 is 2^32 + 5 and would wrap to 5, -2147483649 is one below the smallest int,
// and 1e300 is far above the largest float, about 3.4e38. "max" sits exactly on the limit and must
// still be read.
TEST_F(PreferencesTest, NumbersPastTheirKindReadAsAbsent) {
    testing_platform::WriteFile(file(), R"({"big": 4294967301, "huge": 18446744073709551615, "low": -2147483649,
                                           "max": 2147483647, "far": 1e300, "float": 0.25})");
    Start();
    EXPECT_EQ(Preferences::GetInt("big", -1), -1);
    EXPECT_EQ(Preferences::GetInt("huge", -1), -1);
    EXPECT_EQ(Preferences::GetInt("low", -1), -1);
    EXPECT_EQ(Preferences::GetInt("max", -1), 2147483647);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("far", -1), -1);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("float", -1), 0.25f);
}

// With a world but no platform module there is nowhere to store values: the set is dropped, the
// getter returns its default, and an error is logged.
TEST(PreferencesWithoutPlatform, LogsAndGivesDefaults) {
    World world;
    LogCapture log;
    Preferences::SetInt("coins", 3);
    EXPECT_EQ(Preferences::GetInt("coins", 9), 9);
    EXPECT_FALSE(Preferences::HasKey("coins"));
    EXPECT_TRUE(log.Contains(LogType::Error, "no platform module"));
}

}  // namespace
}  // namespace eng
