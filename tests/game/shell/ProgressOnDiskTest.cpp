/*
 * Plays the game from its start screen on a temporary data folder and launches it again on the
 * same folder, to see what progress survives a damaged file or a folder that cannot be written.
 * The number of launches stands for the progress: pressing Start raises it by one and saves it.
 * One launch has to end before the next begins, so that the later one reads from disk what the
 * earlier one left.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/platform/PlatformModule.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/framework/SaveReadInfo.h"

namespace {

namespace fs = std::filesystem;

// Screen pixels, while the button below is in world units; hence Tap for one and TapWorld for the
// other.
const eng::Vector2 kScreenCentre{960, 540};
const eng::Vector3 kStartButton{0, -2.8f, 0};

// The shipped game on a given data folder, from its start screen.
class ProgressOnDiskTest : public ::testing::Test {
protected:
    ProgressOnDiskTest() {
        RegisterGameComponents();
        std::string pattern = (fs::temp_directory_path() / "playhouse-progress-XXXXXX").string();
        folder = ::mkdtemp(pattern.data()) ? pattern : std::string();
        // Only named here, not created, which lets a test put a plain file in its place.
        dataDir = folder / "data";
    }
    ~ProgressOnDiskTest() override { fs::remove_all(folder); }
    std::unique_ptr<eng::testing::Harness> Launch() {
        eng::testing::HarnessOptions o;
        // Each launch gets the same folder, so saved progress carries over from one harness to the
        // next.
        o.dataDir = dataDir;
        auto h = std::make_unique<eng::testing::Harness>(o);
        h->LoadScene("Start");
        h->Step(2);
        return h;
    }
    // Skips the video and presses Start, which counts the launch and saves.
    static int PressStart(eng::testing::Harness& h) {
        // The order matters: the first tap is spent on the video, and only then can the button
        // take one.
        h.Tap(kScreenCentre);
        h.TapWorld(kStartButton);
        h.Advance(1);
        return SaveReadInfo::Instance()->DataInfo().OpenGameTimes;
    }
    // Counts log entries, not occurrences: a message holding the text twice adds one.
    static int Count(const eng::LogCapture& log, std::string_view text) {
        int n = 0;
        for (const eng::LogEntry& e : log.entries()) n += e.message.find(text) != std::string::npos;
        return n;
    }

    fs::path folder;
    fs::path dataDir;
};

TEST_F(ProgressOnDiskTest, ACorruptPreferencesFileIsReadFromItsBackupAndTheBackupIsNeverLost) {
    // The harness is a temporary, gone at the end of the statement, so the game is closed before
    // the next line launches it again. The second result can be 2 only if the first was saved and
    // read back.
    EXPECT_EQ(PressStart(*Launch()), 1);
    EXPECT_EQ(PressStart(*Launch()), 2);
    // Cut off at 100 bytes, the JSON no longer parses, and the read has to turn to the backup.
    fs::resize_file(dataDir / "prefs.json", 100);

    auto third = Launch();
    EXPECT_TRUE(third->log().Contains(eng::LogType::Warning, "read the backup"));
    // The backup may be older than the lost file, so the exact count is not fixed; later checks
    // build on whatever came back. With 1 recovered, the next press must give 2.
    const int recovered = SaveReadInfo::Instance()->DataInfo().OpenGameTimes;
    EXPECT_GE(recovered, 1) << "progress came back from the backup, not a first run";
    EXPECT_EQ(PressStart(*third), recovered + 1);
    // Ends this run before the fourth launch reads the folder.
    third.reset();

    // Every save since kept a record of this progress, the file and its backup alike.
    auto fourth = Launch();
    EXPECT_FALSE(fourth->log().Contains(eng::LogType::Error, "Preferences"));
    EXPECT_FALSE(fourth->log().Contains(eng::LogType::Warning, "Preferences"));
    EXPECT_EQ(SaveReadInfo::Instance()->DataInfo().OpenGameTimes, recovered + 1);
}

TEST_F(ProgressOnDiskTest, ADataFolderThatIsAFileIsSaidOnceAndTheGamePlaysOn) {
    // With a plain file at this path the folder cannot be made, so saving fails from the start.
    std::ofstream(dataDir) << "not a folder";
    auto h = Launch();
    EXPECT_EQ(PressStart(*h), 1);
    h->Advance(20);
    EXPECT_TRUE(h->world().IsSceneLoaded("Main")) << "the game went on to the house";
    // The run goes on for 20 seconds after Start, yet the failure may be logged just once.
    EXPECT_EQ(Count(h->log(), "could not save"), 1);
    // The count lives on in memory although nothing reached the disk.
    EXPECT_EQ(SaveReadInfo::Instance()->DataInfo().OpenGameTimes, 1);
}

}  // namespace
