/*
 * Records a desktop session to a file, or plays a recorded one back in the window. For playback
 * the player starts the app through a callback, then drives desktop frames until it has none left
 * or the window closes; only an uninterrupted run is checked for a verdict.
 */
#include "desktop/app/Replays.h"

#include "app/Options.h"
#include "app/ReplayPlayer.h"
#include "desktop/app/Desktop.h"

#include <chrono>
#include <iostream>
#include <thread>

namespace desktop {

std::unique_ptr<app::SessionRecorder> startRecording(Desktop& desktop, const app::Options& options,
                                                     const std::string& path) {
    auto recorder = std::make_unique<app::SessionRecorder>(path, app::sessionStartOf(options, desktop.app()));
    if (recorder->error()) {
        std::cerr << "duskvale: " << *recorder->error() << "; this session is not recorded\n";
        return nullptr;
    }
    // The app gets a bare pointer while the caller owns the recorder, so dropping the returned
    // value early would leave that pointer dangling.
    desktop.app().setRecorder(recorder.get());
    return recorder;
}

int showReplay(Desktop& desktop, app::Replay replay, double speed) {
    using Clock = std::chrono::steady_clock;
    app::ReplayPlayer player(std::move(replay));
    desktop.events().watchOnly();
    desktop.showTouches();
    desktop.drawEveryFrame();
    const auto startApp = [&desktop](int scene, bool tutorialDone) { desktop.start(scene, tutorialDone); };
    if (const auto error = player.start(desktop.app(), startApp)) {
        std::cerr << "duskvale: " << *error << "\n";
        return 2;
    }
    bool open = true;
    double recorded = 0;
    const auto began = Clock::now();
    const auto frame = [&](float seconds) {
        // The frame runs before the test of open, and one false result sticks for the rest of the
        // replay.
        open = desktop.frame(seconds) && open;
        // Each frame is shown when the recorded session showed it, sooner by the speed.
        recorded += double(seconds);
        // Deadlines count from began, so one late frame does not delay those after it: at speed 2,
        // 3 recorded seconds fall due 1.5 s in. Speed must be above zero.
        std::this_thread::sleep_until(began + std::chrono::duration<double>(recorded / speed));
    };
    while (open && player.playFrame(desktop.app(), frame)) {
    }
    if (!open) return 0; // closed before the end: nothing to say about it
    const app::ReplayVerdict verdict = app::verdictOf(player, player.checkEnd(desktop.app()));
    (verdict.same ? std::cout : std::cerr) << (verdict.same ? "" : "duskvale: ") << verdict.message << "\n";
    return verdict.same ? 0 : 1;
}

} // namespace desktop
