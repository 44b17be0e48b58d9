/*
 * Plays a simulated game while its preferences can't be saved, and checks that play goes on, the
 * problem is logged once, and no temporary files remain. Start builds a world around a data
 * folder, Play changes and saves a coin count as frames pass, and SavedCoins reads the file with a
 * separate store, so it sees what is on disk and not what is in memory. One test brings on faults
 * and ends them within the process; the other plays in a forked child that has no right to write.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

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

// Files written past this size fail with EFBIG, as on a full disk, while the fault lasts.
class FileSizeLimit {
public:
    // Going over the limit raises SIGXFSZ, which by default ends the process. It is ignored before
    // the limit drops, so that writes fail with an error instead.
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be
        // restored without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse: the limit goes back up before the signal gets its old handler again.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

class PreferencesDiskFaultTest : public ::testing::Test {
protected:
    void Start(const fs::path& dataDir) {
        world = std::make_unique<World>();
        PlatformSettings settings;
        settings.dataDir = dataDir;
        world->AddModule(std::make_unique<PlatformModule>(settings));
    }
    // A child at play: a change and a save every few frames, for the given game time.
    void Play(double seconds) {
        // At 60 frames a second, one second has 60 frames and 9 saves (frames 0, 7, ... 56), and
        // ten seconds have 600 frames and 86 saves.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            if (i % 7 == 0) {
                Preferences::SetInt("coins", ++coins);
                Preferences::Save();
            }
            world->Step(1.0f / 60);
        }
    }
    int SavedCoins(const fs::path& dataDir) const {
        PreferenceStore store(dataDir / "prefs.json");
        store.Load();
        // The default of -1 tells a missing value from a saved count of 0.
        return store.GetInt("coins", -1);
    }
    static int Count(const LogCapture& log, LogType type, std::string_view text) {
        int n = 0;
        // The whole condition is a bool, so each matching entry adds 1.
        for (const LogEntry& e : log.entries()) n += e.type == type && e.message.find(text) != std::string::npos;
        return n;
    }
    static int TempFiles(const fs::path& dir) {
        int n = 0;
        std::error_code ec;
        // With the error code, a folder that can't be opened counts as 0 instead of throwing.
        for (const auto& e : fs::directory_iterator(dir, ec)) n += AtomicFile::IsTempName(e.path().filename().string());
        return n;
    }

    TempFolder folder;
    // Declared after folder, so a world still alive at the end of a test is destroyed before the
    // folder.
    std::unique_ptr<World> world;
    int coins = 0;
};

TEST_F(PreferencesDiskFaultTest, FailingSavesAreSaidOnceAndWorkAgainOnceTheFaultIsGone) {
    struct Fault {
        const char* what;
        std::function<std::function<void()>(const fs::path& dataDir)> begin;  // returns the end of it
    };
    const Fault faults[] = {
        {"the data folder is a file",
         [](const fs::path& dir) {
             // The saved file goes too, and ending this fault leaves no folder at all, so the next
             // save has to create both again.
             fs::remove_all(dir);
             testing_platform::WriteFile(dir, "not a folder");
             return std::function<void()>([dir] { fs::remove(dir); });
         }},
        {"writes fail",
         [](const fs::path&) {
             // std::function needs a copyable callable, so the limit sits behind a shared pointer.
             // The returned function holds the last reference, and its reset runs the destructor
             // that lifts the limit.
             auto limit = std::make_shared<FileSizeLimit>(16);
             return std::function<void()>([limit]() mutable { limit.reset(); });
         }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        const fs::path dir = folder.path() / "data";
        fs::create_directories(dir);
        Start(dir);
        Play(1);
        // Confirms that saving works before the fault, so later failures are due to the fault
        // alone.
        ASSERT_EQ(SavedCoins(dir), coins);

        // Starts after the healthy second of play, so it captures only what the fault and the
        // recovery log.
        LogCapture log;
        std::function<void()> endFault = fault.begin(dir);
        Play(10);
        // The count goes from 9 to 95 in the first round. It is not reset for the second fault,
        // which begins at 95 and reaches 190.
        const int lastSaved = coins;
        endFault();
        EXPECT_EQ(Count(log, LogType::Error, "could not save"), 1) << "said once, not per attempt";
        EXPECT_EQ(log.ErrorCount(), 1);

        // The next try after the fault is gone saves what was played meanwhile.
        world->Step(static_cast<float>(PreferenceStore::kRetrySeconds));
        // Play has stopped and no further Save is called, so the recovery has to come from the
        // module's own retry as game time passes.
        world->Step(1.0f / 60);
        EXPECT_EQ(Count(log, LogType::Log, "saved " + (dir / "prefs.json").string() + " again"), 1);
        EXPECT_EQ(SavedCoins(dir), lastSaved);
        EXPECT_EQ(TempFiles(dir), 0);
        world->Shutdown();
        world.reset();
        fs::remove_all(dir);
    }
}

// Root writes anywhere, so a read-only folder is tried by a process without that right.
TEST_F(PreferencesDiskFaultTest, ReadOnlyFolderKeepsTheSavedFileAndPlayGoesOn) {
    const fs::path dir = folder.path() / "data";
    fs::create_directories(dir);
    Start(dir);
    Play(1);
    // Closed before the fork, so the child builds its own world instead of inheriting a running
    // one.
    world->Shutdown();
    world.reset();
    const int saved = SavedCoins(dir);
    // Other users may pass through the outer folder, so the child can still reach the data folder
    // after giving up root.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // Reading and entering stay allowed while writing does not, so no file can be created or
    // renamed in the data folder.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Test failures recorded in the child would stay in its own memory, so it reports by exit
    // code. _exit also keeps it from running the remaining tests or the fixture's cleanup.
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first, because after setuid the process may no longer change it. Without
        // root at the start, nothing needs dropping.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(10);
        LogCapture log;
        Start(dir);
        const bool read = Preferences::GetInt("coins") == saved;
        Play(10);
        const bool saidOnce = Count(log, LogType::Error, "could not save") == 1 && log.ErrorCount() == 1;
        world->Shutdown();
        ::_exit(!read ? 11 : !saidOnce ? 12 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Given back before the next ASSERT, which could leave the test early with a folder that can't
    // be cleaned up.
    fs::permissions(dir, fs::perms::owner_all);
    // The exit code has a meaning only if the child ended normally and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: cannot drop root, 11: saved file not read, 12: not said exactly once";
    // The child played on from 9 coins to 95, yet the file must still hold the 9 saved before the
    // folder was locked.
    EXPECT_EQ(SavedCoins(dir), saved);
    EXPECT_EQ(TempFiles(dir), 0);
}

}  // namespace
}  // namespace eng
