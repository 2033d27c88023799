// What recording a session costs the frame it records: the state's checksum, taken once a second in
// the busiest scene, the run (target 50 us), and a frame of the hub with the recorder listening, its
// coding and its appends to the file included, against the same frame unrecorded (target: within
// 10 us of it).
#include "app/App.h"
#include "app/ReplayRecorder.h"
#include "app/StateChecksum.h"
#include "progress/SceneIndex.h"
#include "support/BenchDirectory.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace {

/// The app some seconds into a scene, with a throw-away data directory made before it.
class Settled {
public:
    explicit Settled(int scene) {
        app_.start(scene, true);
        for (int i = 0; i < 5 * 60; ++i)
            app_.frame(1.0f / 60.0f);
    }
    app::App& app() { return app_; }

private:
    BenchDirectory directory_;
    app::App app_;
};

void checksumOfARun(benchmark::State& state) {
    Settled run(scenes::kRun);
    for (auto _ : state)
        benchmark::DoNotOptimize(app::stateChecksum(run.app().engine()));
}
BENCHMARK(checksumOfARun)->Unit(benchmark::kMicrosecond);

void hubFrame(benchmark::State& state) {
    Settled hub(scenes::kHub);
    const bool recorded = state.range(0) != 0;
    const std::string path = (std::filesystem::temp_directory_path() / "duskvale-bench.replay").string();
    std::unique_ptr<app::SessionRecorder> recorder;
    if (recorded) {
        recorder = std::make_unique<app::SessionRecorder>(path, app::SessionStart{});
        hub.app().setRecorder(recorder.get());
    }
    for (auto _ : state)
        hub.app().frame(1.0f / 60.0f);
    hub.app().setRecorder(nullptr);
    recorder.reset();
    std::filesystem::remove(path);
}
BENCHMARK(hubFrame)->ArgName("recorded")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
