// Hub frames while another program holds services.db with an exclusive lock: the player signs in and
// out with the sign-in button, and comes back to the hub, whose every start posts the record. No frame
// may wait for the database (target: the worst frame under 10 ms; "worst_ms" is that frame).
#include "app/App.h"
#include "hub/HubController.h"
#include "platform/Engine.h"
#include "platform/Storage.h"
#include "progress/SceneIndex.h"
#include "sdk/LocalGameServices.h"
#include "support/BenchDirectory.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <sqlite3.h>
#include <string>

namespace {

constexpr float Frame = 1.0f / 60.0f;

/// Another connection holding the services database with an exclusive lock for as long as it lives.
class DatabaseHolder {
public:
    explicit DatabaseHolder(const std::string& path) {
        // The game's own thread may be writing at that moment: wait for it as another program would.
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK || sqlite3_busy_timeout(db_, 5000) != SQLITE_OK ||
            sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
            std::abort();
    }
    ~DatabaseHolder() { sqlite3_close(db_); }
    DatabaseHolder(const DatabaseHolder&) = delete;
    DatabaseHolder& operator=(const DatabaseHolder&) = delete;

private:
    sqlite3* db_ = nullptr;
};

/// The app in the hub with the tutorial done, the player signed in and the day's panel closed; the
/// database is held from then on. The directory comes first: the app opens its SDKs' files there.
class HeldHub {
public:
    HeldHub() {
        app_.start(scenes::kHub, true);
        settle();
        hub().CloseDailyChallenge();
        hub().record = 1234.0f;
        hub().GoogleSign();
        services().answerSignIn(true);
        settle();
        if (!services().isAuthenticated()) std::abort();
    }
    ~HeldHub() { holder_.reset(); }

    void holdDatabase() {
        holder_.emplace(engine::Storage::persistentDataPath() + "/" + engine::LocalGameServices::DatabaseFileName);
    }
    HubController& hub() { return *app_.engine().findComponent<HubController>(); }
    engine::LocalGameServices& services() { return app_.sdks().services; }
    app::App& app() { return app_; }

private:
    void settle() {
        for (int i = 0; i < 2 * 60; ++i)
            app_.frame(Frame);
    }

    BenchDirectory directory_;
    app::App app_;
    std::optional<DatabaseHolder> holder_;
};

/// Times each iteration's frame with what the player did in it, and keeps the worst.
void timeFrames(benchmark::State& state, const std::function<void()>& frame) {
    double worst = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        worst = std::max(worst, took.count());
    }
    state.counters["worst_ms"] = worst;
}

void signInButtonWhileHeld(benchmark::State& state) {
    HeldHub scene;
    scene.holdDatabase();
    timeFrames(state, [&scene] {
        scene.hub().GoogleSign();
        if (scene.services().pendingSignInDialog()) scene.services().answerSignIn(true);
        scene.app().frame(Frame);
    });
}
BENCHMARK(signInButtonWhileHeld)->Unit(benchmark::kMillisecond)->Iterations(40);

void hubReturnWhileHeld(benchmark::State& state) {
    HeldHub scene;
    scene.holdDatabase();
    timeFrames(state, [&scene] {
        scene.app().engine().loadSceneNow(scenes::kHub);
        scene.app().frame(Frame);
    });
}
BENCHMARK(hubReturnWhileHeld)->Unit(benchmark::kMillisecond)->Iterations(20);

void hubReturnFree(benchmark::State& state) {
    HeldHub scene;
    timeFrames(state, [&scene] {
        scene.app().engine().loadSceneNow(scenes::kHub);
        scene.app().frame(Frame);
    });
}
BENCHMARK(hubReturnFree)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
