#pragma once
#include "app/ReplayFile.h"

#include <optional>
#include <string>
#include <vector>
#include <zlib.h>

namespace engine {
class Engine;
}

namespace app {

class App;
struct Options;

/// Records a session into a replay file as it plays: its start, then for every frame what reached the
/// game before it and the frame's duration, and every second a checksum of the state. The inputs, the
/// SDKs' answers, the day and what the saves' writer tells are heard from where they enter the game;
/// the app tells it where each frame begins and ends. The file is compressed and written ten seconds at
/// a time, in small appends: a process that is killed loses at most those seconds, and one that a
/// fault stops (a crash, a failed check's abort) writes the rest of its frames and a mark of the fault
/// from its signal handler before it goes on to end as it would have.
class SessionRecorder {
public:
    /// Opens path for a session that starts so; check error(). Listens from now on.
    SessionRecorder(const std::string& path, const SessionStart& start);
    /// Stops listening; a session not ended by end() is closed as one that a fault stopped.
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    /// Why the file cannot be written, if it cannot.
    const std::optional<std::string>& error() const { return error_; }
    const std::string& path() const { return path_; }

    /// Before the app's frame takes its input: notes the day and the saves' outcome as the frame sees them.
    void frameBegins();
    /// After the app's frame of these seconds.
    void frameEnded(float seconds, const engine::Engine& engine);
    /// The session ends here, where the game left it: waits for the saves and notes the state.
    void end(const engine::Engine& engine);

private:
    void code(const SessionEvent& event);
    /// Compresses what was coded and appends it to the file; finish ends the compressed stream.
    void flush(bool finish);
    void write(const uint8_t* data, size_t size);
    /// From a fault's signal handler: allocates nothing and calls only what a handler may.
    void stopInHandler();
    static void onFault(int signal);
    /// Makes a fault end the file of the recorder that records then; once for the process.
    static void installFaultHandlers();

    std::string path_;
    std::optional<std::string> error_;
    int fd_ = -1;
    z_stream zip_{};
    bool zipOpen_ = false;
    std::vector<uint8_t> coded_;
    SessionCoder coder_{coded_};
    long frames_ = 0;
    int day_ = 0;
    /// What the saves' writer told, as the game was last told it (nothing, as a replay begins).
    int problem_ = 0;
    bool ended_ = false;
    /// Set while flush works the compressor: a fault then finds it half way and leaves it alone.
    volatile bool flushing_ = false;

    static inline SessionRecorder* recording_ = nullptr;
};

/// The start of the session an app is about to play with these options: call it before App::start,
/// once the options are applied.
SessionStart sessionStartOf(const Options& options, App& app);

/// A new file for the desktop game's session in the data directory's replays/ folder, named by the
/// local time, after removing the oldest so that `keep` files remain with the new one. Empty when the
/// folder cannot be made.
std::string newSessionFile(const std::string& dataDir, int keep);

} // namespace app
