// The autopilot playing runs headless, one after another in one app: how many game seconds it plays
// per wall-clock second, and whether a hundred runs leave memory or objects behind.
#include "app/App.h"
#include "platform/Random.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "support/BenchDirectory.h"
#include "tools/sim/AppDriver.h"
#include "tools/sim/BotSession.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
/// No run of the autopilot lasts this long (eight hours); one that does means the runs stopped ending.
constexpr long kMaxFramesPerRun = 60L * 60 * 60 * 8;
/// Runs played before the memory is first measured, so that first-use caches are filled.
constexpr size_t kWarmRuns = 10;

void BM_AutopilotRuns(benchmark::State& state) {
    BenchDirectory dir;
    engine::Random::seed(1);
    app::App app;
    sim::AppDriver driver(app);
    app::BotOptions options;
    options.runs = int(state.max_iterations);
    sim::Bot& bot = sim::startBotRuns(driver, options, nullptr);
    const double gameStart = engine::Time::time;
    long rssWarm = 0;
    for (auto _ : state) {
        const size_t played = bot.runs().size();
        long frames = 0;
        while (bot.runs().size() == played && frames++ < kMaxFramesPerRun)
            app.frame(kFrameSeconds);
        if (bot.runs().size() == played) {
            state.SkipWithError("a run did not end");
            break;
        }
        if (bot.runs().size() == kWarmRuns) rssWarm = sim::peakRssKiB();
    }
    const std::vector<sim::RunRecord>& runs = bot.runs();
    if (runs.empty()) return;
    state.counters["game_s"] = benchmark::Counter(engine::Time::time - gameStart, benchmark::Counter::kIsRate);
    state.counters["median_run_s"] = sim::medianSeconds(runs);
    state.counters["objects_first_run"] = double(runs.front().objectsAtStart);
    state.counters["objects_last_run"] = double(runs.back().objectsAtStart);
    state.counters["peak_rss_KiB_after_10"] = double(rssWarm);
    state.counters["peak_rss_KiB_at_end"] = double(sim::peakRssKiB());
}

// A hundred runs: game_s is game seconds per wall-clock second; objects and peak memory should not grow.
BENCHMARK(BM_AutopilotRuns)->Iterations(100)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
