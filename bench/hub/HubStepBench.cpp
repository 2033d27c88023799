// One physics step of the hub with the tutorial complete, the save included: the hub saves on every
// 20 ms step, so a step in which nothing changed must cost next to nothing (target 30 us), and one in
// which the souls changed only hands the record to the writer thread (target 10 us): the disk's time
// is that thread's, never the frame's.
#include "app/App.h"
#include "hub/HubController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "progress/SceneIndex.h"
#include "support/BenchDirectory.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

/// The app in the hub, settled past its first steps with the day's panel closed, as a player finds
/// it between visits to its views. The directory comes first: the app opens its SDKs' files there.
class SettledHub {
public:
    SettledHub() {
        app_.start(scenes::kHub, true);
        settle();
        hub_ = app_.engine().findComponent<HubController>();
        if (!hub_) std::abort();
        hub_->CloseDailyChallenge();
        settle();
    }

    HubController& hub() { return *hub_; }

private:
    void settle() {
        for (int i = 0; i < 8 * 60; ++i)
            app_.frame(1.0f / 60.0f);
    }

    BenchDirectory directory_;
    app::App app_;
    HubController* hub_ = nullptr;
};

void hubStepUnchanged(benchmark::State& state) {
    SettledHub scene;
    HubController& hub = scene.hub();
    for (auto _ : state)
        hub.fixedUpdate();
}
BENCHMARK(hubStepUnchanged)->Unit(benchmark::kMicrosecond);

void hubStepCoinsToggled(benchmark::State& state) {
    SettledHub scene;
    HubController& hub = scene.hub();
    const auto coins = hub.Coins;
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        hub.Coins = odd ? coins + 1 : coins;
        hub.fixedUpdate();
    }
}
BENCHMARK(hubStepCoinsToggled)->Unit(benchmark::kMicrosecond);

} // namespace
