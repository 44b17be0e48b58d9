// What one analytics event costs the frame that sends it, with a large event log already on
// disk: the line is handed to the log's worker, which appends and syncs it off the main thread.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#ifndef PLAYHOUSE_ASSETS_DIR
#define PLAYHOUSE_ASSETS_DIR PLAYHOUSE_FIXTURES_DIR "/../../assets"
#endif
#include "engine/testing/Harness.h"
#include "game/framework/MyFlurry.h"
#include "game/framework/StandInAnalytics.h"

namespace {

// About 800 kB of earlier events, as a player's log holds after months of play.
void WriteOldLog(const std::filesystem::path& dataDir) {
    std::ofstream old(dataDir / "analytics.jsonl", std::ios::binary);
    for (int i = 0; i < 16000; ++i) old << R"({"at":12.5,"event":"客厅场景进入 )" << i << "\"}\n";
}

void BM_AnalyticsEvent(benchmark::State& state) {
    eng::testing::Harness h;
    WriteOldLog(h.dataDir());
    // As once the analytics SDK's start-up check has passed: every event is sent.
    MyFlurry::isFirebaseInit = true;
    MyFlurry::LogEvent("warm-up");
    StandInAnalytics::Flush();
    int sent = 0;
    for (auto _ : state) {
        MyFlurry::LogEvent("花园场景进入");
        // The log capture grows by two lines an event; emptying it now and then keeps its growth
        // out of the figure.
        if (++sent % 1024 == 0) h.log().Clear();
    }
    StandInAnalytics::Flush();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnalyticsEvent);

}  // namespace

BENCHMARK_MAIN();
