#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferenceStore.h"
#include "TempFolder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using testing_platform::TempFolder;

// A record whose every part says which save wrote it, so a mix of two saves shows.
std::string Payload(int n) { return std::string(static_cast<size_t>(200 + n % 50), static_cast<char>('a' + n % 26)); }

// Every step of a save with a backup, in order.
constexpr std::string_view kSteps[] = {"link", "rename copy", "create", "write", "fsync", "rename", "fsync folder"};
constexpr int kStepCount = static_cast<int>(std::size(kSteps));

int StepIndex(std::string_view step) {
    for (int i = 0; i < kStepCount; ++i)
        if (kSteps[i] == step) return i;
    return -1;
}

// What a saving child reports through its pipe.
struct Message {
    char kind;  // 'S': save n is on disk; 'P': parked before step n of kSteps, waiting to be killed
    int32_t n;
};

bool Send(int fd, Message m) { return ::write(fd, &m, sizeof m) == static_cast<ssize_t>(sizeof m); }

// The child's state, for the step hook (a plain function).
int reportFd = -1;
int stepsLeft = -1;

bool ParkAtChosenStep(std::string_view step) {
    if (stepsLeft < 0 || --stepsLeft > 0) return true;
    Send(reportFd, {'P', StepIndex(step)});
    // Parked until the parent kills it there.
    for (;;) ::pause();
}

// Loads like a start of the game, then saves records n+1, n+2, ... until killed.
[[noreturn]] void SaveForever(const fs::path& file, int parkAfterSteps, int fd) {
    reportFd = fd;
    stepsLeft = parkAfterSteps;
    AtomicFile::set_stepHookForTests(&ParkAtChosenStep);
    Debug::SetOutputEnabled(false);
    PreferenceStore store(file);
    store.Load();
    for (int n = store.GetInt("n") + 1;; ++n) {
        store.SetInt("n", n);
        store.SetString("payload", Payload(n));
        if (!store.Save() || !Send(fd, {'S', n})) ::_exit(3);
    }
}

class PreferencesCrashTest : public ::testing::Test {
protected:
    fs::path file() const { return folder.path() / "prefs.json"; }

    // Starts a saving child and kills it: parked before its parkAfterSteps-th file step, or (when
    // that is 0) right after it reports its savesBeforeKill-th save, wherever it then is.
    // Returns the last save the child reported as done.
    int KillOneChild(int lastOnDisk, int parkAfterSteps, int savesBeforeKill) {
        parkedAt = -1;
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            SaveForever(file(), parkAfterSteps > 0 ? parkAfterSteps : -1, fds[1]);
        }
        ::close(fds[1]);
        int confirmed = lastOnDisk;
        Message m{};
        int saves = 0;
        while (::read(fds[0], &m, sizeof m) == static_cast<ssize_t>(sizeof m)) {
            if (m.kind == 'S') confirmed = m.n;
            if (m.kind == 'P') parkedAt = m.n;
            if (m.kind == 'P' || (m.kind == 'S' && parkAfterSteps == 0 && ++saves == savesBeforeKill)) break;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Saves it finished before the kill landed count too.
        while (::read(fds[0], &m, sizeof m) == static_cast<ssize_t>(sizeof m))
            if (m.kind == 'S') confirmed = m.n;
        ::close(fds[0]);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);
        return confirmed;
    }

    TempFolder folder;
    // The step the last child was killed before (an index of kSteps), or -1.
    int parkedAt = -1;
};

TEST_F(PreferencesCrashTest, EveryStartAfterAKillReadsACompleteOldOrNewRecord) {
    constexpr int kKills = 240;
    // Every other child is killed before a file step, each of the first three saves' steps in
    // turn; the others at a random point after a random count of saves.
    constexpr int kStepsToCover = 3 * kStepCount;
    std::mt19937 random(2718);
    std::vector<int> killsBefore(kStepCount, 0);
    int onDisk = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const bool atAStep = kill % 2 == 0;
        const int park = atAStep ? 1 + (kill / 2) % kStepsToCover : 0;
        const int saves = 1 + static_cast<int>(random() % 3);
        const int confirmed = KillOneChild(onDisk, park, saves);
        if (atAStep) {
            ASSERT_GE(parkedAt, 0) << "kill " << kill << ": the child never reached the step";
            ++killsBefore[static_cast<size_t>(parkedAt)];
        }

        LogCapture log;
        PreferenceStore nextStart(file());
        nextStart.Load();
        const int n = nextStart.GetInt("n");
        ASSERT_EQ(log.ErrorCount(), 0) << "kill " << kill;
        ASSERT_GE(n, confirmed) << "kill " << kill << ": a save reported as done was lost";
        ASSERT_LE(n, confirmed + 1) << "kill " << kill;
        if (n > 0) {
            ASSERT_EQ(nextStart.GetString("payload"), Payload(n)) << "kill " << kill << ": a mixed record";
        }
        onDisk = n;
    }
    EXPECT_GT(onDisk, kKills / 2);
    for (int i = 0; i < kStepCount; ++i) EXPECT_GE(killsBefore[static_cast<size_t>(i)], 10) << kSteps[i];
}

}  // namespace
}  // namespace eng
