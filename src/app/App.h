#pragma once
#include "platform/Engine.h"
#include "sdk/LocalSdks.h"
#include "tools/sim/Bot.h"

#include <memory>

namespace sim {
class ScriptRunner;
}

namespace app {

/// The game as an app runs it: the engine with the game's scenes and the local SDKs, advanced
/// frame by frame. The headless runner and the desktop program both drive one.
class App {
public:
    /// Sets up the SDKs on the current data directory and registers the game's scenes and fields.
    App();
    /// Leaves the scripts' SDK names without a value.
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Starts at a scene; a later scene first gets what the start-up scene would have made, and the
    /// run what a hub play button would. With tutorialDone the loaded progress counts the tutorial
    /// as completed.
    void start(int scene, bool tutorialDone = false);
    /// One frame of realSeconds: the SDKs first, so that their callbacks land before the game's step.
    void frame(float realSeconds);
    /// Adds the SDK commands (ads, signin, dialog, leaderboard, window) and the autopilot's (bot) to a
    /// script runner, and tells it what the SDKs show over the game.
    void addCommands(sim::ScriptRunner& runner);

    /// Hands the play to an autopilot that acts before every frame; none gives it back.
    void setBot(std::unique_ptr<sim::Bot> bot);
    /// The autopilot playing, if any.
    sim::Bot* bot() { return bot_.get(); }

    engine::Engine& engine() { return engine_; }
    engine::LocalSdks& sdks() { return sdks_; }

private:
    void deliverAdEvent(const std::string& objectName, const std::string& event);

    engine::Engine engine_;
    engine::LocalSdks sdks_;
    /// Last, so that it lets go of the input and the mixer before the engine goes.
    std::unique_ptr<sim::Bot> bot_;
};

} // namespace app
