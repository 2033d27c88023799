#pragma once
#include "tools/sim/Bot.h"

#include <memory>

namespace app {
class App;
}

namespace sim {

class ScriptRunner;

/// The runner's hold on an app: the commands scripts give its SDKs and scenes, and the seat of the
/// autopilot, which acts before every frame of the app. Lives within the app's lifetime.
class AppDriver {
public:
    /// Seats nobody yet: the app plays only by the touches it is given.
    explicit AppDriver(app::App& app);
    /// Lifts the autopilot, if one plays, and lets go of the app's frames.
    ~AppDriver();
    AppDriver(const AppDriver&) = delete;
    AppDriver& operator=(const AppDriver&) = delete;

    /// Adds the SDK commands (ads, signin, dialog, leaderboard, window), load-scene and the autopilot's
    /// (bot) to a script runner, and tells it what the SDKs show over the game.
    void addCommands(ScriptRunner& runner);

    /// Hands the play to an autopilot that acts before every frame; none gives it back.
    void setBot(std::unique_ptr<Bot> bot);
    /// The autopilot playing, if any.
    Bot* bot() { return bot_.get(); }

    app::App& app() { return app_; }

private:
    app::App& app_;
    std::unique_ptr<Bot> bot_;
};

} // namespace sim
