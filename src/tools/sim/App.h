#pragma once
#include "platform/Engine.h"
#include "sdk/LocalSdks.h"

namespace sim {

class ScriptRunner;

/// The game as an app runs it: the engine with the game's scenes and the local SDKs, advanced
/// frame by frame. The headless runner and the desktop program both drive one.
class App {
public:
    /// Sets up the SDKs on the current data directory and registers the game's scenes and fields.
    App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Starts at a scene; a later scene first gets the progress state, as the start-up scene makes it.
    void start(int scene);
    /// One frame of realSeconds: the SDKs first, so that their callbacks land before the game's step.
    void frame(float realSeconds);
    /// Adds the SDK commands (ads, signin) to a script runner.
    void addCommands(ScriptRunner& runner);

    engine::Engine& engine() { return engine_; }
    engine::LocalSdks& sdks() { return sdks_; }

private:
    void deliverAdEvent(const std::string& objectName, const std::string& event);

    engine::Engine engine_;
    engine::LocalSdks sdks_;
};

} // namespace sim
