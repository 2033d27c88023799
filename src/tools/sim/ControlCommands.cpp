/*
 * Turns script words for keys, pad buttons, the stick and the window's focus into raw input
 * events, then runs frames so that the game has reacted before the next command. Related names
 * share one handler, which reads the command's own name to tell a tap from a lone press or
 * release. Arguments are checked before an event is sent, so a malformed command leaves the input
 * untouched; a time limit reached afterwards is a plain failure, with the event already delivered.
 */
#include "tools/sim/ControlCommands.h"

#include "platform/Input.h"
#include "platform/Keys.h"
#include "platform/Pad.h"
#include "platform/WindowFocus.h"
#include "tools/sim/ScriptRunner.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace sim {
namespace {

using Outcome = ScriptRunner::Outcome;

constexpr double kFrame = 1.0 / 60.0;
/// A press that taps a button acts in its frame, the tap comes down in the next and is let go in the
/// one after: the command returns with the button's operation done.
constexpr double kPressFrames = 3 * kFrame;

struct KeyName {
    std::string_view name;
    engine::Key key;
};
// Names match exactly, in lower case. Space has no entry because key() sends it by another route.
constexpr std::array<KeyName, 8> kKeyNames{{
    {"escape", engine::Key::Escape},
    {"enter", engine::Key::Enter},
    {"up", engine::Key::Up},
    {"down", engine::Key::Down},
    {"left", engine::Key::Left},
    {"right", engine::Key::Right},
    {"w", engine::Key::Up},
    {"s", engine::Key::Down},
}};

struct PadName {
    std::string_view name;
    engine::PadButton button;
};
constexpr std::array<PadName, 7> kPadNames{{
    {"a", engine::PadButton::A},
    {"b", engine::PadButton::B},
    {"start", engine::PadButton::Start},
    {"up", engine::PadButton::Up},
    {"down", engine::PadButton::Down},
    {"left", engine::PadButton::Left},
    {"right", engine::PadButton::Right},
}};

/// The entry of that name, or none.
template <class Entry, size_t N> const Entry* named(const std::array<Entry, N>& table, std::string_view name) {
    for (const Entry& entry : table)
        if (entry.name == name) return &entry;
    return nullptr;
}

Outcome passFrames(ScriptRunner& runner, double seconds) {
    if (!runner.waitSeconds(seconds)) return Outcome::fail("the run's time limit was reached");
    return Outcome::pass();
}

// A key or button left down by key-down stays down across later commands until a key-up names it.
Outcome key(ScriptRunner& runner, const Command& c) {
    const bool tap = c.name == "key";
    if (c.args.size() != 1) return Outcome::malformed("expected '" + c.name + " NAME'");
    // Space exists only as a tap: "key-down space" passes this test by, is not found in the table
    // and ends as malformed.
    if (tap && c.args[0] == "space") {
        engine::Input::keySpace();
        return passFrames(runner, kFrame);
    }
    const auto k = named(kKeyNames, c.args[0]);
    if (!k)
        return Outcome::malformed(std::string("expected a key: ") + (tap ? "space, " : "") +
                                  "escape, enter, up, down, left, right, w or s");
    // Both conditions are negative so that plain "key" meets both: its press and release are sent
    // before a frame runs, while key-down and key-up each send one.
    if (c.name != "key-up") engine::Keys::press(k->key);
    if (c.name != "key-down") engine::Keys::release(k->key);
    return passFrames(runner, tap ? kPressFrames : kFrame);
}

Outcome stick(ScriptRunner& runner, const Command& c) {
    float up = 0;
    const std::string& text = c.args[1];
    // The end is checked as well as the error: "0.5x" parses as 0.5 but stops at the x, and is
    // refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), up);
    if (error != std::errc() || end != text.data() + text.size() || up < -1 || up > 1)
        return Outcome::malformed("expected 'pad stick Y' with Y from -1 (down) to 1 (up)");
    engine::Pad::stick(up);
    return passFrames(runner, kFrame);
}

Outcome pad(ScriptRunner& runner, const Command& c) {
    const bool tap = c.name == "pad";
    // The count of two is established here, which is what lets stick() read its second argument
    // unchecked.
    if (tap && c.args.size() == 2 && c.args[0] == "stick") return stick(runner, c);
    if (c.args.size() != 1) return Outcome::malformed("expected '" + c.name + " BUTTON'");
    const auto p = named(kPadNames, c.args[0]);
    if (!p) return Outcome::malformed("expected a pad button: a, b, start, up, down, left or right");
    if (c.name != "pad-up") engine::Pad::press(p->button);
    if (c.name != "pad-down") engine::Pad::release(p->button);
    return passFrames(runner, tap ? kPressFrames : kFrame);
}

Outcome unfocus(ScriptRunner& runner, const Command& c) {
    if (!c.args.empty()) return Outcome::malformed("expected 'unfocus'");
    engine::WindowFocus::lose();
    return passFrames(runner, kPressFrames);
}

} // namespace

void addControlCommands(ScriptRunner& runner) {
    // The handlers keep a reference to the runner that stores them, so that runner must stay in
    // place while they can be called.
    auto bind = [&runner](Outcome (*fn)(ScriptRunner&, const Command&)) {
        return [&runner, fn](const Command& c) { return fn(runner, c); };
    };
    for (const char* name : {"key", "key-down", "key-up"})
        runner.addCommand(name, bind(&key));
    for (const char* name : {"pad", "pad-down", "pad-up"})
        runner.addCommand(name, bind(&pad));
    runner.addCommand("unfocus", bind(&unfocus));
}

} // namespace sim
