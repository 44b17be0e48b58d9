#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlatformModule.h"
#include "engine/platform/Preferences.h"
#include "TempFolder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using testing_platform::ReadFile;
using testing_platform::TempFolder;

const fs::path kFixtures = fs::path(PLAYHOUSE_FIXTURES_DIR) / "platform";

class PreferencesTest : public ::testing::Test {
protected:
    // A world with a platform module on the test's data folder, as the game starts.
    void Start() {
        world = std::make_unique<World>();
        PlatformSettings settings;
        settings.dataDir = folder.path();
        platform = world->AddModule(std::make_unique<PlatformModule>(settings));
    }
    void Quit() {
        world->Shutdown();
        world.reset();
        platform = nullptr;
    }
    fs::path file() const { return folder.path() / "prefs.json"; }
    std::vector<fs::path> CorruptCopies() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(folder.path()))
            if (e.path().filename().string().starts_with("prefs.json.corrupt-")) found.push_back(e.path());
        return found;
    }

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
    EXPECT_TRUE(Preferences::HasKey("empty"));
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");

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
    Preferences::DeleteKey("never there");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(Preferences::HasKey("b"));
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, SavedValuesComeBackAfterARestartWithTheirKinds) {
    Start();
    Preferences::SetString("record", "{\"room\":\"Bedroom\",\"名字\":\"露露\"}");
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
    EXPECT_FALSE(fs::exists(platform->preferences().backupFile()));
    Preferences::SetInt("coins", 2);
    Preferences::Save();

    const std::string backup = ReadFile(platform->preferences().backupFile());
    EXPECT_NE(backup.find("1"), std::string::npos) << backup;
    EXPECT_NE(ReadFile(file()).find("2"), std::string::npos);
}

TEST_F(PreferencesTest, CrashWhileSavingKeepsTheLastSavedValues) {
    Start();
    Preferences::SetInt("coins", 1);
    Preferences::Save();
    Preferences::SetInt("coins", 2);
    AtomicFile::set_stopBeforeRenameForTests(true);
    {
        LogCapture log;
        Preferences::Save();
        EXPECT_TRUE(log.Contains(LogType::Error, "could not save"));
    }
    AtomicFile::set_stopBeforeRenameForTests(false);

    // The process dies here; the next start reads what is on disk.
    PreferenceStore nextStart(file());
    nextStart.Load();
    EXPECT_EQ(nextStart.GetInt("coins"), 1);
}

TEST_F(PreferencesTest, CorruptFileIsMovedAsideAndTheGameStartsEmpty) {
    for (const char* fixture : {"prefs-truncated.json", "prefs-array.json", "prefs-binary.json"}) {
        SCOPED_TRACE(fixture);
        fs::copy_file(kFixtures / fixture, file(), fs::copy_options::overwrite_existing);
        const std::string original = ReadFile(file());
        LogCapture log;
        Start();

        EXPECT_TRUE(log.Contains(LogType::Error, "is corrupt"));
        EXPECT_FALSE(Preferences::HasKey("name"));
        const auto copies = CorruptCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadFile(copies[0]), original);

        // Play goes on and saves normally.
        Preferences::SetInt("coins", 3);
        Preferences::Save();
        Quit();
        Start();
        EXPECT_EQ(Preferences::GetInt("coins"), 3);
        Quit();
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
