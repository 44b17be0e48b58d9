// Headless runs of the executable, each in a child process started as CI and the scripted walks
// start it: the peak resident memory of runs that draw every frame (the GL driver must not queue
// frames without bound), and the cold start from process start to the home screen.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Goals of the headless runs.
constexpr double kGrowthGoalPercent = 10;
constexpr double kRoomPeakGoalMb = 200;
constexpr double kColdStartGoalSeconds = 0.5;

// The busiest room of the house, by the number of its props.
constexpr const char* kBusyRoom = "BedRoom";
// Every scene of the game; empty is the start screen.
constexpr const char* kRooms[] = {"",        "BedRoom",    "Cheku",          "GameRoom",   "Keting",    "Canting",
                                  "Yongchi", "Garden",     "ElvesHole",      "GroundBase", "Dungeon",   "UndergroundLab",
                                  "DesignWand", "DragonDen", "CookFood",     "Remains",    "FoodTest",  "Lingjian"};
constexpr size_t kRunsAtOnce = 4;

struct ChildRun {
    bool ok = false;
    double seconds = 0;
    double peakMb = 0;
};

// A fresh folder for one run's saves, screenshots and dumps, removed with it.
struct WorkDir {
    fs::path path;
    WorkDir() {
        std::string pattern = (fs::temp_directory_path() / "playhouse-bench-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path() / "playhouse-bench";
        fs::create_directories(path / "data");
    }
    ~WorkDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Runs playhouse with args (its output thrown away); wall time from start to exit and the
// child's peak resident memory.
ChildRun RunPlayhouse(const std::vector<std::string>& args) {
    std::vector<std::string> line{PLAYHOUSE_EXE};
    line.insert(line.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : line) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// Peak memory of a run that draws every frame of `frames` in a room.
ChildRun DrawnFramesInRoom(const std::string& room, const std::vector<std::string>& length) {
    WorkDir work;
    std::vector<std::string> args{"--headless", "--draw-every-frame", "--seed", "3", "--data-dir",
                                  (work.path / "data").string()};
    if (!room.empty()) args.insert(args.end(), {"--scene", room});
    args.insert(args.end(), length.begin(), length.end());
    return RunPlayhouse(args);
}

void ReportGoal(benchmark::State& state, const std::string& figure, bool met) {
    state.SetLabel(figure + (met ? " (goal met)" : " (GOAL MISSED)"));
}

// 300 and 1,200 frames drawn in the busiest room: memory that stays flat peaks alike.
void BM_HeadlessMemoryStaysFlat(benchmark::State& state) {
    ChildRun shortRun, longRun;
    for (auto _ : state) {
        shortRun = DrawnFramesInRoom(kBusyRoom, {"--frames", "300"});
        longRun = DrawnFramesInRoom(kBusyRoom, {"--frames", "1200"});
    }
    if (!shortRun.ok || !longRun.ok) return state.SkipWithError("a headless run failed");
    const double growth = (longRun.peakMb / shortRun.peakMb - 1) * 100;
    state.counters["peak_MB_300_frames"] = shortRun.peakMb;
    state.counters["peak_MB_1200_frames"] = longRun.peakMb;
    state.counters["growth_pct"] = growth;
    state.counters["goal_growth_pct"] = kGrowthGoalPercent;
    ReportGoal(state, "1,200 frames peak within 10% of 300", growth < kGrowthGoalPercent);
}
BENCHMARK(BM_HeadlessMemoryStaysFlat)->Iterations(1)->Unit(benchmark::kSecond);

// A minute of game time drawn every frame in every room, four rooms at a time.
void BM_MinuteInEveryRoom(benchmark::State& state) {
    double worstMb = 0;
    std::string worstRoom;
    bool ok = true;
    for (auto _ : state) {
        std::vector<ChildRun> runs;
        for (size_t first = 0; first < std::size(kRooms); first += kRunsAtOnce) {
            std::vector<std::future<ChildRun>> batch;
            for (size_t i = first; i < std::min(first + kRunsAtOnce, std::size(kRooms)); ++i)
                batch.push_back(std::async(std::launch::async, DrawnFramesInRoom, std::string(kRooms[i]),
                                           std::vector<std::string>{"--seconds", "60"}));
            for (auto& run : batch) runs.push_back(run.get());
        }
        for (size_t i = 0; i < runs.size(); ++i) {
            ok = ok && runs[i].ok;
            if (runs[i].peakMb <= worstMb) continue;
            worstMb = runs[i].peakMb;
            worstRoom = *kRooms[i] ? kRooms[i] : "the start screen";
        }
    }
    if (!ok) return state.SkipWithError("a headless run failed");
    state.counters["worst_peak_MB"] = worstMb;
    state.counters["goal_peak_MB"] = kRoomPeakGoalMb;
    ReportGoal(state, "worst: " + worstRoom + ", under 200 MB", worstMb < kRoomPeakGoalMb);
}
BENCHMARK(BM_MinuteInEveryRoom)->Iterations(1)->Unit(benchmark::kSecond);

// The start screen as a child meets it: the brand video skipped by a tap, the start button, the
// loading screen, then the home screen once its loading mask is gone.
constexpr float kWaitAfterStart = 2.6f;

std::string ColdStartScript(const fs::path& dumpFile) {
    std::string script = "frames 3\n"
                         "tap 960 540\n"
                         "wait 0.5\n"
                         "tap 960 820\n"
                         "wait " + std::to_string(kWaitAfterStart) + "\n";
    if (!dumpFile.empty()) script += "dump " + dumpFile.string() + "\n";
    return script;
}

// Game time the script spends in the game's own waits: 3 frames, the two taps, the two waits.
constexpr double kScriptedWaits = 3.0 / 60 + 4.0 / 60 + 0.5 + kWaitAfterStart;

bool HomeScreenShown(const fs::path& dumpFile) {
    std::ifstream in(dumpFile);
    const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    if (dump.is_discarded()) return false;
    for (const auto& scene : dump["scenes"])
        for (const auto& o : scene["objects"])
            if (o.value("path", "") == "MyGlobal/SelectRoom" && o.value("active", false)) return true;
    return false;
}

// The script run from a fresh folder; with a dump file, the run also writes the dump.
ChildRun RunColdStart(bool everyFrame, const fs::path& dumpFile = {}) {
    WorkDir work;
    std::ofstream(work.path / "cold_start.txt") << ColdStartScript(dumpFile);
    std::vector<std::string> args{"--headless", "--seed", "3", "--data-dir", (work.path / "data").string(),
                                  "--script", (work.path / "cold_start.txt").string()};
    if (everyFrame) args.push_back("--draw-every-frame");
    return RunPlayhouse(args);
}

// Process start to the home screen (and the process gone again), the median of five runs; one
// more run, untimed, dumps the scene to show that the home screen is what the script reached.
void ColdStart(benchmark::State& state, bool everyFrame) {
    std::vector<double> seconds;
    bool ran = true;
    for (auto _ : state)
        for (int i = 0; i < 5; ++i) {
            const ChildRun run = RunColdStart(everyFrame);
            ran = ran && run.ok;
            seconds.push_back(run.seconds);
        }
    WorkDir check;
    if (!ran || !RunColdStart(everyFrame, check.path / "home.json").ok || !HomeScreenShown(check.path / "home.json"))
        return state.SkipWithError("the run did not reach the home screen");
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    state.counters["cold_start_s"] = median;
    state.counters["game_waits_s"] = kScriptedWaits;
    if (everyFrame) return state.SetLabel("drawn every frame, for comparison");
    state.counters["goal_s"] = kColdStartGoalSeconds;
    ReportGoal(state, "drawn on demand, under 0.5 s", median < kColdStartGoalSeconds);
}
BENCHMARK_CAPTURE(ColdStart, OnDemand, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(ColdStart, EveryFrame, true)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
