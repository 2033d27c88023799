// duskvale-sim: the game without a window, at exactly 60 frames per second of virtual time.
#include "app/App.h"
#include "app/Options.h"
#include "platform/Time.h"
#include "tools/sim/AppDriver.h"
#include "tools/sim/BalanceReport.h"
#include "tools/sim/BotSession.h"
#include "tools/sim/ScriptRunner.h"

#include <filesystem>
#include <iostream>

namespace {

/// Starts at the options' scene and plays the script, or lets the game run for its time.
int playScript(sim::AppDriver& driver, const app::Options& options, const std::optional<std::string>& script) {
    app::App& app = driver.app();
    app.start(options.startScene, options.tutorialDone);
    sim::ScriptRunner runner(
        app.engine(), [&app] { app.frame(1.0f / 60.0f); }, std::cout);
    driver.addCommands(runner);
    if (options.maxSeconds >= 0) runner.setTimeLimit(options.maxSeconds);
    if (script) return runner.run(*script);
    runner.waitSeconds(options.maxSeconds >= 0 ? options.maxSeconds : 10.0);
    std::cout << "ran " << engine::Time::frameCount << " frames; scene " << app.engine().sceneIndex() << "\n";
    return 0;
}

int playBot(sim::AppDriver& driver, const app::Options& options) {
    const int status = sim::playBotRuns(driver, options.bot, options.maxSeconds, std::cout);
    if (status != 0) std::cerr << "duskvale-sim: the time limit came before the runs were played\n";
    return status;
}

} // namespace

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
    if (!options.report.dir.empty() || !options.report.merge.empty()) {
        const bool asked = !options.report.dir.empty() && (options.bot.enabled || !options.report.merge.empty());
        if (!asked) std::cerr << "duskvale-sim: a report needs --report DIR, and --bot or --merge\n";
        const int status = asked ? report::makeReport(options, std::cout) : 2;
        if (options.temporaryDataDir) std::filesystem::remove_all(options.dataDir);
        return status;
    }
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
        app::App app;
        sim::AppDriver driver(app);
        status = options.bot.enabled ? playBot(driver, options) : playScript(driver, options, script);
    }
    std::error_code ignored;
    if (options.temporaryDataDir) std::filesystem::remove_all(options.dataDir, ignored);
    return status;
}
