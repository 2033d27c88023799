/*
 * Plays a script against a running engine, one command after another, and stops at the first that
 * does not pass. Commands reach their handlers through a table by name, and those that take time
 * advance the game through a single frame step that keeps the time limit. Conditions read tags,
 * objects, focus and registered fields by name, and presses go through the touch input at a
 * button's place on the screen, so whatever covers the button matters as it would for a player.
 * Outcomes separate a script written wrongly from an expectation the game did not meet.
 */
#include "tools/sim/ScriptRunner.h"

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Input.h"
#include "platform/LocalDate.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "tools/sim/ControlCommands.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace sim {
namespace {

// Waits and the time limit are counted in these steps, whatever the frame callback itself takes.
constexpr double kFrameSeconds = 1.0 / 60.0;
// The finger of touch, move and release; a tap made while it is down uses the next one.
constexpr int kScriptFinger = 0;

// For "count(Soul)" and "count" the lengths are 11 and 5, so four characters from position 6 give
// "Soul". Empty parentheses fail the length test: "count()" has 7 characters, and more than 7 are
// needed.
std::optional<std::string> insideParens(const std::string& name, const std::string& function) {
    if (name.size() > function.size() + 2 && name.starts_with(function + "(") && name.back() == ')')
        return name.substr(function.size() + 1, name.size() - function.size() - 2);
    return std::nullopt;
}

// parseValue reads true as 1, which would make "wait true" a wait of one second; here the two
// words are refused.
std::optional<double> number(const std::string& text) {
    const auto v = parseValue(text);
    if (!v || text == "true" || text == "false") return std::nullopt;
    return v;
}

/// What a tap reached, as a reader finds it in the scene: a button by its binding, anything else by its
/// place under its canvas.
std::string describe(const engine::TapTarget& target) {
    if (!target.element) return "nothing";
    if (target.button) return target.button->binding();
    std::string path;
    // Each parent's name goes in front, so the path reads from the outside in, such as
    // "Panel/Icon". The canvas ends the walk and is not named.
    for (const engine::GameObject* o = target.element; o && !o->get<engine::Canvas>(); o = o->parent())
        path = o->name() + (path.empty() ? "" : "/" + path);
    const engine::Button* disabled = target.element->get<engine::Button>();
    return (disabled ? "the button " + disabled->binding() + " (not pressable now) at " : std::string("the image ")) +
           path;
}

} // namespace

ScriptRunner::ScriptRunner(engine::Engine& engine, std::function<void()> advanceFrame, std::ostream& out)
    : engine_(engine), advanceFrame_(std::move(advanceFrame)), out_(out) {
    // Turns a member function into a handler bound to this runner; the handlers hold its address,
    // so the runner must not be moved or copied while they are in use.
    auto bind = [this](Outcome (ScriptRunner::*fn)(const Command&)) {
        return [this, fn](const Command& c) { return (this->*fn)(c); };
    };
    addCommand("wait", bind(&ScriptRunner::wait));
    addCommand("wait-until", bind(&ScriptRunner::waitUntil));
    addCommand("press", bind(&ScriptRunner::press));
    addCommand("press-blocked", bind(&ScriptRunner::pressBlocked));
    addCommand("touch", bind(&ScriptRunner::touch));
    addCommand("move", bind(&ScriptRunner::touch));
    addCommand("release", bind(&ScriptRunner::touch));
    addCommand("expect", bind(&ScriptRunner::expect));
    addCommand("set", bind(&ScriptRunner::set));
    addCommand("expect-log", bind(&ScriptRunner::expectLog));
    addCommand("buttons", bind(&ScriptRunner::buttons));
    addCommand("date", bind(&ScriptRunner::date));
    addControlCommands(*this);
}

// Adding a name again replaces its earlier handler, the built-in ones included.
void ScriptRunner::addCommand(const std::string& name, Handler handler) { commands_[name] = std::move(handler); }

// Returns 0 when every command passed, 1 at the first failure and 2 at the first malformed
// command. Commands are checked only when their turn comes, so those before a malformed one have
// already acted on the game.
int ScriptRunner::run(const std::string& source) {
    const ParsedScript script = parseScript(source);
    int passed = 0;
    for (const Command& c : script.commands) {
        const auto handler = commands_.find(c.name);
        const Outcome outcome =
            handler == commands_.end() ? Outcome::malformed("unknown command '" + c.name + "'") : handler->second(c);
        if (outcome.kind == Outcome::Passed) {
            ++passed;
            continue;
        }
        out_ << "line " << c.line << ": " << c.text << ": " << outcome.message << "\n";
        if (outcome.kind == Outcome::Malformed) return 2;
        out_ << passed << " passed, 1 failed\n";
        return 1;
    }
    out_ << passed << " passed, 0 failed\n";
    return 0;
}

bool ScriptRunner::frame() {
    // A frame that would pass the limit is not begun. The small allowance covers the rounding of
    // repeated sums, so a limit of 1 second admits its full 60 frames. A negative limit means
    // none.
    if (timeLimit_ >= 0 && elapsed_ + kFrameSeconds > timeLimit_ + 1e-9) return false;
    advanceFrame_();
    elapsed_ += kFrameSeconds;
    return true;
}

bool ScriptRunner::waitSeconds(double seconds) {
    // Rounds to the nearest frame: 0.01 seconds is 0.6 of a frame and becomes one, 0.005 is 0.3
    // and passes none.
    const long frames = std::lround(seconds / kFrameSeconds);
    for (long i = 0; i < frames; ++i)
        if (!frame()) return false;
    return true;
}

// Only the form of count, active and focused is checked, not the text in the parentheses, so a
// misspelt object name there is not reported as malformed.
bool ScriptRunner::knows(const std::string& name) const {
    return insideParens(name, "count") || insideParens(name, "active") || insideParens(name, "focused") ||
           engine::Fields::find(name);
}

// No value means an unknown name or a field with no live instance; the callers report the two
// differently because knows() has run first.
std::optional<double> ScriptRunner::valueOf(const std::string& name) const {
    if (const auto tag = insideParens(name, "count")) return double(engine_.countWithTag(*tag));
    if (const auto object = insideParens(name, "active")) return engine_.find(*object) ? 1.0 : 0.0;
    if (const auto binding = insideParens(name, "focused")) {
        const engine::Button* focus = engine_.controls().focused(engine_);
        // Either the full binding or the bare operation will do. Without a focused button the
        // answer is 0, not a missing value.
        return focus && (focus->binding() == *binding || focus->operation == *binding) ? 1.0 : 0.0;
    }
    const engine::Fields::Field* field = engine::Fields::find(name);
    return field ? field->get() : std::nullopt;
}

// Shows a value in its own kind, so that messages read like the script: flags as words, Float
// fields in general notation, and counts and other fields as whole numbers.
std::string ScriptRunner::show(const std::string& name, double value) const {
    const engine::Fields::Field* field = engine::Fields::find(name);
    const bool isBool = insideParens(name, "active") || insideParens(name, "focused") ||
                        (field && field->kind == engine::Fields::Kind::Bool);
    if (isBool) return value != 0 ? "true" : "false";
    if (field && field->kind == engine::Fields::Kind::Float) return engine::formatGeneral(float(value));
    std::ostringstream text;
    text << static_cast<long long>(value);
    return text.str();
}

bool ScriptRunner::compare(const std::string& name, Compare op, double expected) const {
    const auto value = valueOf(name);
    // A missing value fails every comparison, "!=" included, so an absent instance cannot satisfy
    // a condition by accident.
    if (!value) return false;
    const engine::Fields::Field* field = engine::Fields::find(name);
    // Float fields are compared as floats, so that "== 0.3" means the float nearest 0.3.
    if (field && field->kind == engine::Fields::Kind::Float) return holds(float(*value), op, float(expected));
    return holds(*value, op, expected);
}

ScriptRunner::Outcome ScriptRunner::wait(const Command& c) {
    const auto seconds = c.args.size() == 1 ? number(c.args[0]) : std::nullopt;
    if (!seconds || *seconds < 0) return Outcome::malformed("expected 'wait SECONDS'");
    if (!waitSeconds(*seconds)) return Outcome::fail("the run's time limit was reached");
    return Outcome::pass();
}

// Reads three arguments without counting them, so the callers check the number first. The
// condition is complete only when no message comes back.
std::optional<std::string> ScriptRunner::parseCondition(const Command& c, Condition& condition) const {
    condition.name = c.args[0];
    if (!knows(condition.name)) return "unknown name '" + condition.name + "'";
    const auto op = parseCompare(c.args[1]);
    if (!op) return "unknown comparison '" + c.args[1] + "'";
    const auto expected = parseValue(c.args[2]);
    if (!expected) return "expected a number, true or false, got '" + c.args[2] + "'";
    condition.op = *op;
    condition.expected = *expected;
    return std::nullopt;
}

bool ScriptRunner::holdsNow(const Condition& condition) const {
    return compare(condition.name, condition.op, condition.expected);
}

ScriptRunner::Outcome ScriptRunner::waitUntil(const Command& c) {
    if (c.args.size() != 3 && c.args.size() != 4)
        return Outcome::malformed("expected 'wait-until NAME OP VALUE [SECONDS]'");
    Condition condition;
    if (const auto wrong = parseCondition(c, condition)) return Outcome::malformed(*wrong);
    // Without a fourth argument the wait lasts up to 60 seconds. That default passes the next
    // check, so the message there reads the fourth argument only when it exists.
    const auto limit = c.args.size() == 4 ? number(c.args[3]) : std::optional<double>(60);
    if (!limit || *limit < 0) return Outcome::malformed("expected a number of seconds, got '" + c.args[3] + "'");
    const long frames = std::lround(*limit / kFrameSeconds);
    // The condition is tested before the first frame, so one that already holds costs no time. A
    // limit of 1 second gives 60 frames and 61 tests, the last one after the final frame.
    for (long i = 0; !holdsNow(condition); ++i) {
        if (i >= frames || !frame()) {
            const auto now = valueOf(condition.name);
            return Outcome::fail("still " + condition.name + " = " +
                                 (now ? show(condition.name, *now) : "(no instance)") + " after " +
                                 engine::formatGeneral(float(*limit)) + " s");
        }
    }
    return Outcome::pass();
}

std::vector<engine::Button*> ScriptRunner::shownButtons() const {
    std::vector<engine::Button*> shown;
    const std::vector<const engine::GameObject*> drawn = engine_.interfaceInDrawingOrder();
    // Walks the drawing order backwards, so the buttons drawn last, on top of the others, come
    // first.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (engine::Button* b = (*it)->get<engine::Button>(); b && b->interactable && b->target) shown.push_back(b);
    return shown;
}

// A dot in the wanted text asks for the full binding; without one, the operation alone is
// compared. Exactly one match is accepted, as a guess between several could press the wrong
// button. The reason is written only when none is returned.
engine::Button* ScriptRunner::visibleButton(const std::string& wanted, Outcome& why) const {
    const auto matches = [&](const engine::Button& b) {
        return wanted.find('.') == std::string::npos ? b.operation == wanted : b.binding() == wanted;
    };
    const std::vector<engine::Button*> visible = shownButtons();
    std::vector<engine::Button*> found;
    for (engine::Button* b : visible)
        if (matches(*b)) found.push_back(b);
    if (found.size() == 1) return found.front();
    std::string list;
    // Listed in the scene's order, the way a reader scans the screen's contents.
    for (auto it = visible.rbegin(); it != visible.rend(); ++it)
        list += (list.empty() ? "" : ", ") + (*it)->binding();
    const char* count = found.empty() ? "no visible button is bound to it" : "several visible buttons are bound to it";
    why = Outcome::fail(count + std::string("; visible: ") + (list.empty() ? "none" : list));
    return nullptr;
}

ScriptRunner::Outcome ScriptRunner::tapAt(engine::Vec2 at) {
    // A finger held by an earlier touch stays where it is; the tap takes the next number, so the
    // two do not disturb each other.
    const int finger = engine::Input::isDown(kScriptFinger) ? kScriptFinger + 1 : kScriptFinger;
    engine::Input::touchDown(finger, at);
    if (!frame()) return Outcome::fail("the run's time limit was reached");
    // The overlay is asked after the frame with the finger down, since that frame may have brought
    // it up. The finger is lifted before the failure is returned, or it would stay down.
    const auto taken = tapTakenByOverlay("came up under the finger");
    engine::Input::touchUp(finger, at);
    if (taken) return Outcome::fail(*taken);
    if (!frame()) return Outcome::fail("the run's time limit was reached");
    return Outcome::pass();
}

ScriptRunner::Outcome ScriptRunner::press(const Command& c) {
    if (c.args.size() != 1) return Outcome::malformed("expected 'press OPERATION' or 'press Class.OPERATION'");
    // The checks run from the widest obstacle to the narrowest: an overlay, no single matching
    // button, a moving view, a place off the screen, and lastly something lying over the button.
    // No input is sent until all are passed.
    if (const auto taken = tapTakenByOverlay("covers the game")) return Outcome::fail(*taken);
    Outcome why;
    engine::Button* button = visibleButton(c.args[0], why);
    if (!button) return why;
    if (!button->pressable()) return Outcome::fail("its view is on the move and takes no taps now");
    // A finger taps where the button shows: the middle of what of it lies on the screen.
    const std::optional<engine::Vec2> at = button->onScreenMiddle();
    if (!at) return Outcome::fail("it lies beyond the screen");
    // Asks the engine what a finger would reach at that point, so a covered button fails with the
    // name of what covers it instead of a tap that goes astray.
    const engine::TapTarget target = engine_.tapTargetAt(*at);
    if (target.button != button)
        return Outcome::fail("it lies under " + describe(target) + ", which would take the tap");
    return tapAt(*at);
}

// Passes when the tap can be made and reaches no button. Unlike press, it does not refuse a button
// whose view is moving, as being unable to press it is what the script claims.
ScriptRunner::Outcome ScriptRunner::pressBlocked(const Command& c) {
    if (c.args.size() != 1)
        return Outcome::malformed("expected 'press-blocked OPERATION' or 'press-blocked Class.OPERATION'");
    if (const auto taken = tapTakenByOverlay("covers the game")) return Outcome::fail(*taken);
    Outcome why;
    const engine::Button* button = visibleButton(c.args[0], why);
    if (!button) return why;
    const std::optional<engine::Vec2> at = button->onScreenMiddle();
    if (!at) return Outcome::fail("it lies beyond the screen");
    const engine::TapTarget target = engine_.tapTargetAt(*at);
    if (target.button == button) return Outcome::fail("a tap there would press it");
    // The tap is meant to do nothing: one that another button takes belongs to a press of that button.
    if (target.button) return Outcome::fail("a tap there would press " + target.button->binding());
    return tapAt(*at);
}

std::optional<std::string> ScriptRunner::tapTakenByOverlay(const char* how) const {
    // The overlay query is optional; unset, it counts as no overlay, just like an empty name.
    const std::string overlay = overlayShown_ ? overlayShown_() : std::string();
    if (overlay.empty()) return std::nullopt;
    return overlay + " " + how + " and takes the tap";
}

ScriptRunner::Outcome ScriptRunner::touch(const Command& c) {
    const bool release = c.name == "release";
    // Release takes no point, while touch and move need two coordinates.
    if (release ? !c.args.empty() : c.args.size() != 2)
        return Outcome::malformed(release ? "expected 'release'" : "expected '" + c.name + " X Y'");
    engine::Vec2 world;
    if (!release) {
        const auto x = number(c.args[0]);
        const auto y = number(c.args[1]);
        if (!x || !y) return Outcome::malformed("expected world coordinates X Y");
        world = {float(*x), float(*y)};
    }
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return Outcome::fail("the scene has no main camera");
    // A finger cannot leave the screen: a point beyond it is touched at the nearest edge.
    auto onScreen = [](engine::Vec2 p) {
        // The last pixel is one less than the size: on a screen 800 wide, x = 900 becomes 799.
        return engine::Vec2{std::clamp(p.x, 0.0f, float(engine::Screen::width - 1)),
                            std::clamp(p.y, 0.0f, float(engine::Screen::height - 1))};
    };
    // Static, so that a release, which has no coordinates, lifts the finger where the last touch
    // or move left it.
    static engine::Vec2 lastScreen;
    if (c.name == "touch") {
        lastScreen = onScreen(camera->worldToScreen(world));
        engine::Input::touchDown(kScriptFinger, lastScreen);
    } else if (c.name == "move") {
        // A move needs an earlier touch, so a script that forgot it fails here instead of sending
        // a stray event.
        if (!engine::Input::isDown(kScriptFinger)) return Outcome::fail("no touch is down to move");
        lastScreen = onScreen(camera->worldToScreen(world));
        engine::Input::touchMove(kScriptFinger, lastScreen);
    } else {
        if (!engine::Input::isDown(kScriptFinger)) return Outcome::fail("no touch is down to release");
        engine::Input::touchUp(kScriptFinger, lastScreen);
    }
    if (!frame()) return Outcome::fail("the run's time limit was reached");
    return Outcome::pass();
}

ScriptRunner::Outcome ScriptRunner::expect(const Command& c) {
    if (c.args.size() != 3) return Outcome::malformed("expected 'expect NAME OP VALUE'");
    Condition condition;
    if (const auto wrong = parseCondition(c, condition)) return Outcome::malformed(*wrong);
    // Judged on the spot without running a frame; a script that needs time for the change uses
    // wait-until.
    if (holdsNow(condition)) return Outcome::pass();
    const auto now = valueOf(condition.name);
    return Outcome::fail(now ? "found " + condition.name + " = " + show(condition.name, *now)
                             : condition.name + " has no live instance");
}

ScriptRunner::Outcome ScriptRunner::set(const Command& c) {
    if (c.args.size() != 2) return Outcome::malformed("expected 'set NAME VALUE'");
    const engine::Fields::Field* field = engine::Fields::find(c.args[0]);
    // A wrong field name is a mistake in the script, whereas a known field without a live instance
    // is a failure, as it depends on the state of the game.
    if (!field) return Outcome::malformed("unknown field '" + c.args[0] + "'");
    const auto value = parseValue(c.args[1]);
    if (!value) return Outcome::malformed("expected a number, true or false, got '" + c.args[1] + "'");
    if (!field->set(*value)) return Outcome::fail(c.args[0] + " cannot be set now (no live instance)");
    return Outcome::pass();
}

ScriptRunner::Outcome ScriptRunner::expectLog(const Command& c) {
    if (c.rest.empty()) return Outcome::malformed("expected 'expect-log TEXT'");
    // Compares the rest of the line and not the split arguments, so the spacing inside the text
    // counts. A match with the beginning of a log line is enough.
    if (engine::Log::hasLineStartingWith(c.rest)) return Outcome::pass();
    return Outcome::fail("no log line begins with it (" + std::to_string(engine::Log::lines().size()) + " lines)");
}

// Prints for the script's reader and tests nothing: it passes even when no button can be pressed.
ScriptRunner::Outcome ScriptRunner::buttons(const Command& c) {
    if (!c.args.empty()) return Outcome::malformed("expected 'buttons'");
    const engine::Button* focus = engine_.controls().focused(engine_);
    for (const engine::Button* b : engine_.pressableButtons()) {
        const engine::Vec2 at = b->screenCentre();
        out_ << "  " << b->binding() << " (" << b->gameObject().name() << ") at " << std::lround(at.x) << ","
             << std::lround(at.y) << (b == focus ? ", focused" : "") << "\n";
    }
    return Outcome::pass();
}

ScriptRunner::Outcome ScriptRunner::date(const Command& c) {
    const auto day = c.args.size() == 1 ? number(c.args[0]) : std::nullopt;
    // The range is checked before the cast to int, and the floor comparison refuses a part of a
    // day such as 15.5. The length of the month is not considered, so 31 is accepted in any month.
    if (!day || *day < 1 || *day > 31 || *day != std::floor(*day))
        return Outcome::malformed("expected 'date DAY' with a day of the month from 1 to 31");
    engine::LocalDate::setDayOfMonth(int(*day));
    return Outcome::pass();
}

} // namespace sim
