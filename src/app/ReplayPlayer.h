#pragma once
#include "app/ReplayFile.h"

#include <functional>
#include <optional>
#include <string>

namespace app {

class App;
struct Options;

/// Puts what a recorded session started with into the options the process is set up from.
void takeSessionStart(const SessionStart& start, Options& options);

/// Plays a recorded session on an app, frame for frame: the session's start (its save file in the data
/// directory, its stored sign-in, its scene), then before every frame what reached the game before it,
/// and after every frame with a checksum the state's checksum against the recording's. It seeds the
/// random generator and sets the day as the session had them.
class ReplayPlayer {
public:
    explicit ReplayPlayer(Replay replay);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    /// How the app is started at a scene (App::start, or a desktop's start around it).
    using Starter = std::function<void(int scene, bool tutorialDone)>;

    /// Writes the session's save file into the data directory (or removes one there) and starts the
    /// app as the session started, through startApp when given; an error message when the save file
    /// cannot be written.
    std::optional<std::string> start(App& app, const Starter& startApp = {});
    /// Plays the next frame: its events, then runFrame with its duration (the app's frame, drawn or
    /// not). False once every frame has been played or the state has departed from the recording.
    bool playFrame(App& app, const std::function<void(float)>& runFrame);
    /// After the last frame: how the end differs from where the session ended, or none.
    std::optional<std::string> checkEnd(App& app);

    /// The first frame (from 1) whose state differs from the recording's, if one has.
    std::optional<long> departedAt() const { return departedAt_; }
    /// The last frame before it whose state was checked and found alike (0: the start).
    long lastAlikeAt() const { return lastAlikeAt_; }
    long framesPlayed() const { return long(next_); }
    const Replay& replay() const { return replay_; }

private:
    void give(App& app, const SessionEvent& event);

    Replay replay_;
    size_t next_ = 0;
    int saveProblem_ = 0;
    std::optional<long> departedAt_;
    long lastAlikeAt_ = 0;
};

/// What a replay that plays to its end says, and whether it reproduced the session.
struct ReplayVerdict {
    bool same = true;
    std::string message;
};

/// The verdict once a player has played: where it departed, how its end differs, or that it is the
/// same; a session that a fault stopped is said to end there.
ReplayVerdict verdictOf(const ReplayPlayer& player, const std::optional<std::string>& endDiffers);

} // namespace app
