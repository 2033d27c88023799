#pragma once
#include "platform/Input.h"
#include "sdk/SdkAnswers.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace app {

/// What the game was given before a recorded session's first frame.
struct SessionStart {
    uint64_t seed = 0;
    int day = 1; ///< the day of the month as the session began
    int scene = 0;
    bool tutorialDone = false;
    /// Whether a silent sign-in succeeds, as far as the services database had told by then.
    std::optional<bool> storedSignIn;
    /// The save file's bytes; none when there was no save file.
    std::optional<std::vector<uint8_t>> saveFile;
};

/// Where a recorded session ended.
struct SessionEnd {
    uint32_t checksum = 0; ///< the state's (see stateChecksum)
    int scene = 0;
    std::optional<std::vector<uint8_t>> saveFile; ///< once every save had reached the disk
};

/// The day of the month changed (the clock passed midnight, or a script set it).
struct DayChange {
    int day = 1;
};

/// What the saves' writer thread told the game, as of a frame's start (a number of engine::FileError).
struct SaveProblemChange {
    int problem = 0;
};

/// One thing that reached the game before a frame. A new kind of raw input belongs in RawInput and
/// a new SDK answer in SdkAnswer; this list is for what reaches the game another way.
using SessionEvent = std::variant<engine::RawInput, engine::SdkAnswer, DayChange, SaveProblemChange>;

/// One frame of a recorded session.
struct RecordedFrame {
    std::vector<SessionEvent> events; ///< in the order they reached the game
    float seconds = 0;                ///< the frame's duration as the game was given it
    /// The state it left, every second's worth of frames.
    std::optional<uint32_t> checksum;
};

/// A recorded session as read back.
struct Replay {
    SessionStart start;
    std::vector<RecordedFrame> frames;
    /// None when a fault stopped the session before it could say where it ended.
    std::optional<SessionEnd> end;
    /// A fault stopped it: its last frame is the one in which the fault came.
    bool stoppedByFault = false;
};

/// Codes a session into the bytes of a replay file as it plays (before compression), piece by piece.
class SessionCoder {
public:
    /// Frames between two checksums: a second's worth at 60 frames a second.
    static constexpr int kFramesPerChecksum = 60;

    explicit SessionCoder(std::vector<uint8_t>& out) : out_(out) {}

    void start(const SessionStart& start);
    void event(const SessionEvent& event);
    void frame(float seconds);
    void checksum(uint32_t value);
    void end(const SessionEnd& end);
    /// A fault stopped the session: nothing follows.
    void stopped();
    /// The bytes coded so far have gone on (compressed): the last move can no longer be taken back.
    void forgetLastMove() { lastMove_.reset(); }

private:
    void input(const engine::RawInput& input);
    void position(engine::Vec2 at);

    std::vector<uint8_t>& out_;
    float lastSeconds_ = -1;
    int lastX_ = 0, lastY_ = 0;
    /// The move coded last, while nothing has been coded after it: a frame shows only a finger's last
    /// position, so a move that follows it for the same finger takes its place.
    struct LastMove {
        size_t at; ///< where its bytes begin
        int finger;
        int x, y;   ///< lastX_ and lastY_ before it
        size_t end; ///< where its bytes end
    };
    std::optional<LastMove> lastMove_;
};

/// The magic line a replay file starts with, before its compressed session.
inline constexpr std::string_view kReplayMagic = "DUSKVALE REPLAY 1\n";

/// The bytes of a replay file that holds the session whole: for a replay read, changed and written
/// again (a bug report's session cut down to its last minute, a test's tampered input).
std::vector<uint8_t> replayFileBytes(const Replay& replay);

/// Reads a replay file's bytes back; why not for one that is not a replay or is damaged before its
/// last whole second.
std::optional<Replay> readReplay(std::span<const uint8_t> file, std::string& why);

/// The same for the file at path.
std::optional<Replay> readReplayFile(const std::string& path, std::string& why);

} // namespace app
