#pragma once
#include "platform/Engine.h"
#include "sdk/LocalSdks.h"

#include <functional>
#include <string>

namespace app {

class SessionRecorder;

/// The game as a player starts it: the engine with the game's scenes, the local SDKs and the
/// progress state, advanced frame by frame. The desktop program and the headless runner both drive
/// one; the runner adds its scripts and its autopilot from outside.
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
    /// What plays by touch before every frame, before the SDKs may take the touches (the runner's
    /// autopilot); empty for nothing. Whoever sets it clears it before it goes.
    void setBeforeFrame(std::function<void()> act) { beforeFrame_ = std::move(act); }

    /// Records the session from the next frame on; none stops. The recorder outlives its use here.
    void setRecorder(SessionRecorder* recorder) { recorder_ = recorder; }

    engine::Engine& engine() { return engine_; }
    engine::LocalSdks& sdks() { return sdks_; }

private:
    void deliverAdEvent(const std::string& objectName, const std::string& event);

    engine::Engine engine_;
    engine::LocalSdks sdks_;
    std::function<void()> beforeFrame_;
    SessionRecorder* recorder_ = nullptr;
};

} // namespace app
