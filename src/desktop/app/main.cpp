// duskvale: the game in a window. Takes the headless runner's options and scripts; a script is played
// frame by frame as the runner plays it, with every frame drawn. Only --script reaches into the
// runner (tools/sim): the window itself plays the app alone.
#include "app/Options.h"
#include "desktop/app/Bench.h"
#include "desktop/app/Desktop.h"
#include "platform/NameCheck.h"
#include "platform/Time.h"
#include "tools/sim/AppDriver.h"
#include "tools/sim/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <iostream>

namespace {

/// The options only the window has.
struct WindowOptions {
    bool headless = false;
    int benchFrames = 0;
};

/// Their names, help and parsing.
constexpr app::Option<WindowOptions> kWindowOptions[] = {
    {"--headless", "", "no window on screen (offscreen video, software renderer)",
     [](const std::string&, WindowOptions& o) -> std::optional<std::string> {
         o.headless = true;
         return std::nullopt;
     }},
    {"--bench-frames", "N",
     "run N frames offscreen, 60 a second, and print their timings; with --script,\n"
     "time the script's frames in the sections its 'bench-mark NAME' lines start,\n"
     "then N frames more in the last one",
     [](const std::string& count, WindowOptions& o) -> std::optional<std::string> {
         const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), o.benchFrames);
         if (error != std::errc() || end != count.data() + count.size())
             return "--bench-frames needs a number, not '" + count + "'";
         if (o.benchFrames <= 0) return "--bench-frames needs a positive number";
         o.headless = true;
         return std::nullopt;
     }},
};

/// Takes the window's own options out of args; an error message for a malformed one.
std::optional<std::string> takeWindowOptions(std::vector<std::string>& args, WindowOptions& options) {
    std::vector<std::string> kept;
    if (auto error = app::parseWith<WindowOptions>(kWindowOptions, args, options, kept)) return error;
    args = std::move(kept);
    return std::nullopt;
}

int usage(const std::string& message) {
    std::cerr << "duskvale: " << message << "\nOptions:\n"
              << app::optionsHelp() << app::helpOf<WindowOptions>(kWindowOptions);
    return 2;
}

/// A message for standard error as a sentence for the screen.
std::string asSentence(std::string message) {
    if (!message.empty()) message[0] = char(std::toupper(static_cast<unsigned char>(message[0])));
    return message + ".";
}

/// A message box on the screen, window or none; it waits for the player's OK.
void tellPlayer(const std::string& title, const std::string& text, Uint32 kind = SDL_MESSAGEBOX_ERROR) {
    SDL_ShowSimpleMessageBox(kind, title.c_str(), text.c_str(), nullptr);
}

/// What the player is told when the per-user directory cannot be made: why and where, then what this
/// game does instead and how to keep the progress.
std::vector<std::string> progressNotKept(const std::string& why, const std::string& savingTo) {
    return {"Your progress cannot be kept: " + why,
            "This game saves only to " + savingTo +
                ", which the next start does not read. Fix the folder above, then start again."};
}

/// Runs the window at the screen's pace until it is closed (or the time limit passes).
void runWindow(desktop::Desktop& desktop, double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    constexpr double kLongestFrame = 0.1;
    constexpr double kFrameSeconds = 1.0 / 60.0;
    auto last = Clock::now();
    for (bool open = true; open && (maxSeconds < 0 || engine::Time::realTime < maxSeconds);) {
        const auto now = Clock::now();
        const double seconds = std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame);
        last = now;
        open = desktop.frame(float(seconds));
        // Without vsync, or with nothing presented to wait on, the loop paces itself to about 60 frames
        // a second: a tap is still answered in the next frame.
        if (!desktop.display().vsync() || !desktop.presentedLast()) {
            const double spent = std::chrono::duration<double>(Clock::now() - now).count();
            if (spent < kFrameSeconds) SDL_Delay(Uint32((kFrameSeconds - spent) * 1000));
        }
    }
}

/// Plays a script as the headless runner does, with its commands and its autopilot, every frame drawn
/// and timed into sections (untimed until the script's first bench-mark).
int playScript(desktop::Desktop& desktop, const std::string& script, double maxSeconds,
               desktop::FrameSections& sections) {
    bool open = true;
    sim::AppDriver driver(desktop.app());
    sim::ScriptRunner runner(
        desktop.app().engine(), [&] { sections.time([&] { open = desktop.frame(1.0f / 60.0f) && open; }); }, std::cout);
    driver.addCommands(runner);
    runner.addCommand("bench-mark", [&sections](const sim::Command& c) {
        if (c.args.size() != 1) return sim::ScriptRunner::Outcome::malformed("bench-mark needs one section name");
        sections.mark(c.args[0]);
        return sim::ScriptRunner::Outcome::pass();
    });
    runner.addCommand("screenshot", [&desktop](const sim::Command& c) {
        if (c.args.size() != 1) return sim::ScriptRunner::Outcome::malformed("screenshot needs one file name");
        if (const auto error = desktop.screenshot(c.args[0])) return sim::ScriptRunner::Outcome::fail(*error);
        return sim::ScriptRunner::Outcome::pass();
    });
    if (maxSeconds >= 0) runner.setTimeLimit(maxSeconds);
    return runner.run(script);
}

} // namespace

int main(int argc, char** argv) {
    const auto programStart = std::chrono::steady_clock::now();
    std::vector<std::string> args(argv + 1, argv + argc);
    WindowOptions window;
    if (const auto error = takeWindowOptions(args, window)) return usage(*error);
    app::Options options;
    std::vector<std::string> rest;
    if (const auto error = app::parseOptions(args, options, rest)) return usage(*error);
    if (!rest.empty()) return usage("unknown option '" + rest.front() + "'");
    // A player's game keeps its progress in the per-user directory; scripts and benchmarks get a
    // throw-away one unless told otherwise, so that they never touch a player's save.
    const bool playing = options.scriptPath.empty() && window.benchFrames == 0;
#ifdef NDEBUG
    // A player's release game logs a misspelt name and goes on; scripts and development builds stop.
    if (playing) engine::NameCheck::setFatal(false);
#endif
    // Why the per-user directory cannot be made, in SDL's words (they name the folder that failed).
    std::optional<std::string> notKeptBecause;
    if (playing && options.dataDir.empty()) {
        if (char* path = SDL_GetPrefPath("Duskvale", "Duskvale")) {
            options.dataDir = path;
            SDL_free(path);
        } else {
            notKeptBecause = SDL_GetError();
        }
    }
    const bool onScreen = !window.headless && desktop::hasScreen();
    if (const auto error = app::applyOptions(options)) {
        std::cerr << "duskvale: " << error->message << "\n";
        if (!error->dataDirInUse) return 2;
        // A player who started the game twice sees why the second window never opens.
        if (onScreen) tellPlayer("Duskvale is already running", asSentence(error->message));
        return 1;
    }
    std::vector<std::string> notice;
    if (notKeptBecause) {
        // The game plays on in the temporary directory, which stays: what the player saves there is
        // theirs to take.
        options.temporaryDataDir = false;
        notice = progressNotKept(*notKeptBecause, options.dataDir);
        std::cerr << "duskvale: " << notice[0] << " " << notice[1] << "\n";
        if (onScreen)
            tellPlayer("Duskvale cannot keep your progress", notice[0] + "\n\n" + notice[1], SDL_MESSAGEBOX_WARNING);
    }
    std::optional<std::string> script;
    if (!options.scriptPath.empty()) {
        script = sim::readScript(options.scriptPath);
        if (!script) {
            std::cerr << "duskvale: cannot read script '" << options.scriptPath << "'\n";
            return 2;
        }
    }

    int status = 0;
    {
        desktop::Desktop desktop({.headless = !onScreen});
        if (desktop.error()) {
            std::cerr << "duskvale: " << *desktop.error() << "\n";
            return 1;
        }
        desktop.setNotice(notice);
        desktop.start(options.startScene, options.tutorialDone);
        // Timed frames come at a screen's pace; a script played for its checks goes as fast as it can.
        desktop::FrameSections sections(window.benchFrames > 0);
        // The walks time what drawing a frame costs, so every frame is drawn.
        if (window.benchFrames > 0) desktop.drawEveryFrame();
        if (window.benchFrames > 0 && script) {
            status = playScript(desktop, *script, options.maxSeconds, sections);
            if (!sections.open()) sections.mark("end");
            for (int i = 0; i < window.benchFrames; ++i)
                sections.time([&] { desktop.frame(1.0f / 60.0f); });
            sections.close();
            desktop::printSections(sections.sections(), std::cout);
        } else if (window.benchFrames > 0)
            desktop::printBench(desktop::runBench(desktop, window.benchFrames, programStart), std::cout);
        else if (script)
            status = playScript(desktop, *script, options.maxSeconds, sections);
        else
            runWindow(desktop, options.maxSeconds);
        // The window is closed: what is left is the save the app waits for as it goes, not the sound.
        desktop.endWithTheProcess();
    }
    std::error_code ignored;
    if (options.temporaryDataDir) std::filesystem::remove_all(options.dataDir, ignored);
    return status;
}
