#pragma once
#include "platform/Vec.h"
#include "tools/sim/Script.h"

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Button;
class Engine;
} // namespace engine

namespace sim {

/// Plays a script against a running app, frame by frame, the way a player would.
class ScriptRunner {
public:
    /// A command's outcome: nothing on success, else what was found (failure) or what is wrong
    /// with the line (malformed).
    struct Outcome {
        enum Kind { Passed, Failed, Malformed } kind = Passed;
        std::string message;
        static Outcome pass() { return {}; }
        static Outcome fail(std::string m) { return {Failed, std::move(m)}; }
        static Outcome malformed(std::string m) { return {Malformed, std::move(m)}; }
    };
    using Handler = std::function<Outcome(const Command&)>;

    /// advanceFrame runs one frame of 1/60 s (and, in the desktop build, draws it).
    ScriptRunner(engine::Engine& engine, std::function<void()> advanceFrame, std::ostream& out);

    /// Adds or replaces a command (the app adds its SDK commands, the game its own).
    void addCommand(const std::string& name, Handler handler);
    /// Stops a script that has run this many seconds of virtual time.
    void setTimeLimit(double seconds) { timeLimit_ = seconds; }
    /// Tells the runner what covers the game and takes its taps (an SDK's overlay), by name, or an
    /// empty name when nothing does: press fails while something does, naming it.
    void setOverlayShown(std::function<std::string()> overlayShown) { overlayShown_ = std::move(overlayShown); }

    /// Runs a whole script; returns the exit status (0 passed, 1 a line failed, 2 malformed) and
    /// writes the messages to the output.
    int run(const std::string& source);

    /// Runs frames for this many seconds of real time.
    bool waitSeconds(double seconds);
    /// The current value of a script name (a field, count(TAG) or active(NAME)), or none.
    std::optional<double> valueOf(const std::string& name) const;
    /// Whether a script name exists.
    bool knows(const std::string& name) const;
    /// A value as scripts show it.
    std::string show(const std::string& name, double value) const;

private:
    Outcome wait(const Command& c);
    Outcome waitUntil(const Command& c);
    Outcome press(const Command& c);
    Outcome pressBlocked(const Command& c);
    Outcome touch(const Command& c);
    Outcome expect(const Command& c);
    Outcome set(const Command& c);
    Outcome expectLog(const Command& c);
    Outcome buttons(const Command& c);
    Outcome date(const Command& c);

    /// NAME OP VALUE, as expect and wait-until write it.
    struct Condition {
        std::string name;
        Compare op = Compare::Equal;
        double expected = 0;
    };
    /// Reads a condition from the command's first three words; what is wrong with them, if anything.
    std::optional<std::string> parseCondition(const Command& c, Condition& condition) const;
    bool holdsNow(const Condition& condition) const;

    /// The buttons on the screen, topmost first, whether or not their view takes taps now.
    std::vector<engine::Button*> shownButtons() const;
    /// The one active, visible button bound to an operation (or Class.operation); none, with why, otherwise.
    engine::Button* visibleButton(const std::string& wanted, Outcome& why) const;
    /// A finger's tap at a screen point, down for one frame.
    Outcome tapAt(engine::Vec2 at);
    bool frame();
    /// Why a tap would not reach the game now, if an overlay takes it.
    std::optional<std::string> tapTakenByOverlay(const char* how) const;
    bool compare(const std::string& name, Compare op, double expected) const;

    engine::Engine& engine_;
    std::function<void()> advanceFrame_;
    std::ostream& out_;
    std::map<std::string, Handler> commands_;
    double elapsed_ = 0;
    double timeLimit_ = -1;
    std::function<std::string()> overlayShown_;
};

} // namespace sim
