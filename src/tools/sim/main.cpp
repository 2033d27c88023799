// duskvale-sim: the game without a window, at exactly 60 frames per second of virtual time.
#include "app/App.h"
#include "app/Options.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "platform/Time.h"
#include "tools/sim/AppDriver.h"
#include "tools/sim/BalanceReport.h"
#include "tools/sim/BotSession.h"
#include "tools/sim/RunWatch.h"
#include "tools/sim/ScriptRunner.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace {

/// A watch that writes each run of the session as it ends, the way the autopilot writes its own.
std::unique_ptr<sim::RunWatch> watchRuns(app::App& app, bool json) {
    // The callback takes json by value because the watch, and with it the callback, outlives this
    // call.
    auto watch = std::make_unique<sim::RunWatch>(app.engine());
    watch->onRunEnd = [json](const sim::RunRecord& run) {
        std::cout << (json ? sim::runJson(run) : sim::runSummary(run)) << "\n";
    };
    return watch;
}

/// Starts at the options' scene and plays the script, or lets the game run for its time; with --json,
/// each run's line as it ends.
int playScriptOn(sim::AppDriver& driver, const app::Options& options, const std::optional<std::string>& script) {
    app::App& app = driver.app();
    app.start(options.startScene, options.tutorialDone);
    // Without --json there is no watch, so the frame callback and the end of the script both test
    // for null before using it.
    const std::unique_ptr<sim::RunWatch> watch = options.bot.json ? watchRuns(app, true) : nullptr;
    // The callback holds app and watch by reference. Both are declared before the runner, so they
    // are still there for as long as it can call back.
    sim::ScriptRunner runner(
        app.engine(),
        [&app, &watch] {
            app.frame(1.0f / 60.0f);
            if (watch) watch->frameEnded();
        },
        std::cout);
    driver.addCommands(runner);
    // A negative maxSeconds stands for no limit given; 0 is a limit like any other. The limit has
    // to be set before the script runs.
    if (options.maxSeconds >= 0) runner.setTimeLimit(options.maxSeconds);
    if (script) {
        const int status = runner.run(*script);
        if (watch) watch->finish();
        return status;
    }
    // With no script the time limit is itself the length of the run. Without one either, it is ten
    // seconds, about 600 frames of a sixtieth each.
    runner.waitSeconds(options.maxSeconds >= 0 ? options.maxSeconds : 10.0);
    std::cout << "ran " << engine::Time::frameCount << " frames; scene " << app.engine().sceneIndex() << "\n";
    return 0;
}

/// The same, recorded into the options' file when they name one.
int playScript(sim::AppDriver& driver, const app::Options& options, const std::optional<std::string>& script) {
    app::App& app = driver.app();
    std::unique_ptr<app::SessionRecorder> recorder;
    if (!options.recordPath.empty()) {
        // The recorder is made and checked before the app starts, so a recording that cannot be
        // made ends the program with 2 before a frame is played.
        recorder = std::make_unique<app::SessionRecorder>(options.recordPath, app::sessionStartOf(options, app));
        if (recorder->error()) {
            std::cerr << "duskvale-sim: " << *recorder->error() << "\n";
            return 2;
        }
        // The app gets a bare pointer while this function keeps the ownership. The app outlives
        // the recorder, which is why the pointer is set back to null before returning.
        app.setRecorder(recorder.get());
    }
    const int status = playScriptOn(driver, options, script);
    if (recorder) recorder->end(app.engine());
    app.setRecorder(nullptr);
    return status;
}

/// Plays the recorded session to its end, writing each of its runs as it ends, and says whether it
/// came out the same.
int playReplay(app::App& app, app::Replay replay, bool json) {
    app::ReplayPlayer player(std::move(replay));
    // The player starts the app itself, so App::start is not called here. An error gives 2, which
    // keeps 0 and 1 for the verdict.
    if (const auto error = player.start(app)) {
        std::cerr << "duskvale-sim: " << *error << "\n";
        return 2;
    }
    const std::unique_ptr<sim::RunWatch> watch = watchRuns(app, json);
    // The length of each frame comes from the player, unlike the fixed sixtieth of playScriptOn.
    // The watch looks at the game after the frame has been played.
    const auto frame = [&app, &watch](float seconds) {
        app.frame(seconds);
        watch->frameEnded();
    };
    // The body is empty because playFrame does the work through the callback; it returns false
    // once there is nothing more to play.
    while (player.playFrame(app, frame)) {
    }
    watch->finish();
    // A session that came out the same is reported on the standard output with status 0, a
    // different one on the error output with status 1.
    const app::ReplayVerdict verdict = app::verdictOf(player, player.checkEnd(app));
    (verdict.same ? std::cout : std::cerr) << (verdict.same ? "" : "duskvale-sim: ") << verdict.message << "\n";
    return verdict.same ? 0 : 1;
}

// Leaves starting the game to playBotRuns. A nonzero status is reported as the time limit and
// passed on as the program's own.
int playBot(sim::AppDriver& driver, const app::Options& options) {
    const int status = sim::playBotRuns(driver, options.bot, options.maxSeconds, std::cout);
    if (status != 0) std::cerr << "duskvale-sim: the time limit came before the runs were played\n";
    return status;
}

} // namespace

// Options are checked first, and a wrong one returns 2. A report is then made and returned from
// early; otherwise one App plays the replay, the autopilot's runs or the script, in that order of
// preference.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    app::Options options;
    std::vector<std::string> rest;
    if (const auto error = app::parseOptions(args, options, rest)) {
        std::cerr << "duskvale-sim: " << *error << "\nOptions:\n" << app::optionsHelp();
        return 2;
    }
    if (!rest.empty()) {
        std::cerr << "duskvale-sim: unknown option '" << rest.front() << "'\nOptions:\n" << app::optionsHelp();
        return 2;
    }
    std::optional<app::Replay> replay;
    if (!options.replayPath.empty()) {
        // These clashes are looked for before takeSessionStart and applyOptions are given the
        // options, so that they are judged by what the command line said.
        if (!options.dataDir.empty() || options.bot.enabled || !options.scriptPath.empty()) {
            std::cerr << "duskvale-sim: --replay plays the session alone, in a new temporary data directory\n";
            return 2;
        }
        std::string why;
        replay = app::readReplayFile(options.replayPath, why);
        if (!replay) {
            std::cerr << "duskvale-sim: " << why << "\n";
            return 2;
        }
        // The recorded start has to be in the options before applyOptions puts them into effect.
        app::takeSessionStart(replay->start, options);
    }
    if (options.bot.enabled && !options.recordPath.empty()) {
        std::cerr << "duskvale-sim: --bot sets up its runs outside the game; record 'bot on' in a script instead\n";
        return 2;
    }
    // A data directory already in use gives 1, which a caller can tell from the 2 of wrong
    // options.
    if (const auto error = app::applyOptions(options)) {
        std::cerr << "duskvale-sim: " << error->message << "\n";
        return error->dataDirInUse ? 1 : 2;
    }
    if (options.bot.enabled && !options.scriptPath.empty()) {
        std::cerr << "duskvale-sim: --bot plays on its own; use 'bot on' inside a script instead\n";
        return 2;
    }
    if (options.bot.skills.size() > 1 && options.report.dir.empty()) {
        std::cerr << "duskvale-sim: the autopilot plays at one skill; a list of them is for a --report\n";
        return 2;
    }
    // Either option leads here, but a report needs a directory and a source of runs: --merge
    // without --report leaves asked false and the status 2. The temporary directory is removed in
    // both cases.
    if (!options.report.dir.empty() || !options.report.merge.empty()) {
        const bool asked = !options.report.dir.empty() && (options.bot.enabled || !options.report.merge.empty());
        if (!asked) std::cerr << "duskvale-sim: a report needs --report DIR, and --bot or --merge\n";
        const int status = asked ? report::makeReport(options, std::cout) : 2;
        if (options.temporaryDataDir) std::filesystem::remove_all(options.dataDir);
        return status;
    }
    // Stays empty when no script was named, which playScriptOn takes as letting the game run for
    // its time.
    std::optional<std::string> script;
    if (!options.scriptPath.empty()) {
        script = sim::readScript(options.scriptPath);
        if (!script) {
            std::cerr << "duskvale-sim: cannot read script '" << options.scriptPath << "'\n";
            return 2;
        }
    }

    int status = 0;
    {
        // The block ends the lives of the driver and then the app before the temporary data
        // directory is removed, so the directory is not taken away under a living App.
        app::App app;
        sim::AppDriver driver(app);
        if (replay)
            status = playReplay(app, std::move(*replay), options.bot.json);
        else
            status = options.bot.enabled ? playBot(driver, options) : playScript(driver, options, script);
    }
    // With an error code, remove_all does not throw when a file cannot be deleted, and the status
    // of the session is what the program returns.
    std::error_code ignored;
    if (options.temporaryDataDir) std::filesystem::remove_all(options.dataDir, ignored);
    return status;
}
