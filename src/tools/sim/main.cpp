// duskvale-sim: the game without a window, at exactly 60 frames per second of virtual time.
#include "platform/Time.h"
#include "tools/sim/App.h"
#include "tools/sim/Options.h"
#include "tools/sim/ScriptRunner.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    sim::Options options;
    std::vector<std::string> rest;
    if (const auto error = sim::parseOptions(args, options, rest)) {
        std::cerr << "duskvale-sim: " << *error << "\nOptions:\n" << sim::optionsHelp();
        return 2;
    }
    if (!rest.empty()) {
        std::cerr << "duskvale-sim: unknown option '" << rest.front() << "'\nOptions:\n" << sim::optionsHelp();
        return 2;
    }
    if (const auto error = sim::applyOptions(options)) {
        std::cerr << "duskvale-sim: " << *error << "\n";
        return 2;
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
        sim::App app;
        app.start(options.startScene);
        sim::ScriptRunner runner(app.engine(), [&app] { app.frame(1.0f / 60.0f); }, std::cout);
        app.addCommands(runner);
        if (options.maxSeconds >= 0) runner.setTimeLimit(options.maxSeconds);
        if (script) {
            status = runner.run(*script);
        } else {
            runner.waitSeconds(options.maxSeconds >= 0 ? options.maxSeconds : 10.0);
            std::cout << "ran " << engine::Time::frameCount << " frames; scene " << app.engine().sceneIndex() << "\n";
        }
    }
    std::error_code ignored;
    if (options.temporaryDataDir) std::filesystem::remove_all(options.dataDir, ignored);
    return status;
}
