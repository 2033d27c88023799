/*
 * Feeds short text scripts to a runner that plays them against a live engine, and compares the
 * returned code and the printed report. The code is 0 when the script passes, 1 when a line fails
 * and 2 when a line cannot be understood. Commands act on the game through taps, touches and field
 * writes, while checks read fields, objects and the log. Component fields are reached through
 * names registered beforehand, and a scene with a camera, a counter and two buttons gives the
 * scripts something to act on.
 */
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/TapGroup.h"
#include "support/TestReset.h"
#include "tools/sim/ScriptRunner.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace engine;

namespace {

/// A small scene for scripts: a counter that counts steps while running, a button that starts it,
/// and a field for the last touch seen.
class Counter : public Component {
public:
    ENGINE_COMPONENT(Counter)
    Counter() {
        expose("Go", &Counter::Go);
        expose("Stop", &Counter::Stop);
    }
    void fixedUpdate() override {
        if (running) ++steps;
        // The touch goes back through the main camera, so touchX ends as the world x the script
        // asked for. It keeps its last value after the release.
        if (Input::touchCount() > 0) touchX = Camera::main()->screenToWorld(Input::getTouch(0).position).x;
    }
    void Go() { running = true; }
    void Stop() { running = false; }

    static inline float ratio = 0.3f;
    bool running = false;
    int steps = 0;
    float touchX = 0;
};

struct Runner : EngineTest {
    Engine e;
    std::ostringstream out;
    // Declared last because it uses the engine and the stream above. The function passed here is
    // how a script's time passes: one call plays one frame.
    sim::ScriptRunner runner{e, [this] { e.frame(1.0f / 60.0f); }, out};

    Runner() {
        // Ties the names that scripts write to the members. A name has to be registered before a
        // script uses it, or the line counts as malformed.
        Fields::addMember("Counter.running", &Counter::running);
        Fields::addMember("Counter.steps", &Counter::steps);
        Fields::addMember("Counter.touchX", &Counter::touchX);
        Fields::addStatic("Counter.ratio", &Counter::ratio);
        e.addScene(0, [](Engine& eng) {
            eng.create("Main Camera").add<Camera>();
            GameObject& counter = eng.create("counter");
            Counter& c = counter.add<Counter>();
            GameObject& canvas = eng.create("Canvas");
            canvas.add<Canvas>();
            auto addButton = [&](const char* name, const char* op, float x) {
                GameObject& b = eng.create(name, &canvas);
                b.localPosition = {x, 0, 0};
                Button& button = b.add<Button>();
                button.target = &c;
                button.operation = op;
            };
            addButton("go", "Go", -300);
            addButton("stop", "Stop", 300);
        });
        e.loadSceneNow(0);
        // Drops whatever loading may have logged, so that the tests' log checks start from
        // nothing.
        Log::clear();
    }
    // Empties the report first, so each call can be compared with its own output alone.
    int run(const std::string& script) {
        out.str("");
        return runner.run(script);
    }
};

TEST_F(Runner, PassingScriptCountsItsLines) {
    EXPECT_EQ(run("# a comment\n"
                  "press Go\n"
                  "wait 1   # fifty steps\n"
                  "expect Counter.running == true\n"
                  "expect Counter.steps >= 50\n"
                  "press Counter.Stop\n"
                  "expect Counter.ratio == 0.3\n"
                  "expect count(Untagged) > 0\n"
                  "expect active(counter) == true\n"),
              0);
    EXPECT_EQ(out.str(), "8 passed, 0 failed\n");
}

TEST_F(Runner, FailingLineStopsWithWhatWasFound) {
    EXPECT_EQ(run("wait 0.5\nexpect Counter.steps == 3\nwait 1\n"), 1);
    EXPECT_EQ(out.str(), "line 2: expect Counter.steps == 3: found Counter.steps = 0\n1 passed, 1 failed\n");
}

TEST_F(Runner, WaitUntilGivesUpAfterItsSeconds) {
    EXPECT_EQ(run("wait-until Counter.running == true 0.5\n"), 1);
    EXPECT_EQ(out.str(), "line 1: wait-until Counter.running == true 0.5: still Counter.running = false after 0.5 s\n"
                         "0 passed, 1 failed\n");
    EXPECT_EQ(run("press Go\nwait-until Counter.steps >= 10\n"), 0);
}

TEST_F(Runner, PressNamesTheVisibleButtonsWhenNoneMatches) {
    EXPECT_EQ(run("press Jump\n"), 1);
    EXPECT_EQ(out.str(), "line 1: press Jump: no visible button is bound to it; visible: Counter.Go, Counter.Stop\n"
                         "0 passed, 1 failed\n");
    // An inactive button is not visible, so a command that works on the untouched scene fails
    // here.
    e.find("go")->setActive(false);
    EXPECT_EQ(run("press Go\n"), 1);
}

TEST_F(Runner, PressFailsNamingTheOverlayThatTakesTheTap) {
    std::string overlay = "the leaderboard";
    runner.setOverlayShown([&overlay] { return overlay; });
    EXPECT_EQ(run("press Go\n"), 1);
    EXPECT_EQ(out.str(), "line 1: press Go: the leaderboard covers the game and takes the tap\n0 passed, 1 failed\n");

    // One that comes up while the finger is down takes the tap as well.
    overlay.clear();
    // The overlay appears in the first frame this runner plays, after the press has found the game
    // uncovered. The runner has to look again while the finger is down, and must lift it even
    // though the press fails.
    sim::ScriptRunner comesUp(
        e,
        [&] {
            e.frame(1.0f / 60.0f);
            overlay = "the advertisement";
        },
        out);
    comesUp.setOverlayShown([&overlay] { return overlay; });
    // The fixture's own run() is bypassed here, so the report must be emptied by hand.
    out.str("");
    EXPECT_EQ(comesUp.run("press Go\n"), 1);
    EXPECT_EQ(out.str(), "line 1: press Go: the advertisement came up under the finger and takes the tap\n"
                         "0 passed, 1 failed\n");
    EXPECT_FALSE(Input::isDown(0)) << "the finger was lifted";
}

TEST_F(Runner, PressBlockedTapsOnlyWhereSomethingElseTakesTheTap) {
    EXPECT_EQ(run("press-blocked Go\n"), 1);
    EXPECT_EQ(out.str(), "line 1: press-blocked Go: a tap there would press it\n0 passed, 1 failed\n");

    // A veil over the button takes the tap, which presses nothing.
    GameObject& veil = e.create("veil", e.find("Canvas"));
    // The same place as the go button; the veil was also added to the canvas later and so lies on
    // top.
    veil.localPosition = {-300, 0, 0};
    veil.add<Image>();
    EXPECT_EQ(run("press-blocked Go\nexpect Counter.running == false\n"), 0);
    veil.setActive(false);

    // A view held back takes no taps: press says so, press-blocked passes.
    TapGroup::setTakesTaps(*e.find("Canvas"), false);
    EXPECT_EQ(run("press Go\n"), 1);
    EXPECT_EQ(out.str(), "line 1: press Go: its view is on the move and takes no taps now\n0 passed, 1 failed\n");
    EXPECT_EQ(run("press-blocked Go\nexpect Counter.running == false\n"), 0);
    TapGroup::setTakesTaps(*e.find("Canvas"), true);

    // A tap that another button takes is that button's press, not a blocked one.
    e.find("stop")->localPosition = {-300, 0, 0};
    // The stop button was created after go and so takes the tap there; the report names it.
    EXPECT_EQ(run("press-blocked Go\n"), 1);
    EXPECT_EQ(out.str(), "line 1: press-blocked Go: a tap there would press Counter.Stop\n0 passed, 1 failed\n");
}

TEST_F(Runner, TouchUsesTheMainCamerasConversion) {
    // The waits give the counter physics steps in which to read the touch: 0.1 s holds about five.
    EXPECT_EQ(run("touch 2.5 1\nwait 0.1\nexpect Counter.touchX == 2.5\nmove -1 0\nwait 0.1\n"
                  "expect Counter.touchX == -1\nrelease\n"),
              0);
}

TEST_F(Runner, SetAndExpectLog) {
    Log::info("(Duskvale) hello");
    // The log check is content with part of a line: the text stops at hel where the message has
    // hello.
    EXPECT_EQ(run("set Counter.steps 41\nexpect Counter.steps == 41\nexpect-log (Duskvale) hel\n"), 0);
    EXPECT_EQ(run("expect-log nothing like it\n"), 1);
}

struct MalformedCase {
    const char* script;
    const char* message;
};

class MalformedLines : public Runner, public testing::WithParamInterface<MalformedCase> {};

// A script that cannot be understood gets no tally of passed and failed, only the message.
TEST_P(MalformedLines, ExitTwoNamingTheLine) {
    EXPECT_EQ(run(GetParam().script), 2);
    EXPECT_EQ(out.str(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedLines,
    testing::Values(
        MalformedCase{"jump 3\n", "line 1: jump 3: unknown command 'jump'\n"},
        MalformedCase{"wait\n", "line 1: wait: expected 'wait SECONDS'\n"},
        MalformedCase{"\n\nwait soon\n", "line 3: wait soon: expected 'wait SECONDS'\n"},
        MalformedCase{"expect Foo.bar == 1\n", "line 1: expect Foo.bar == 1: unknown name 'Foo.bar'\n"},
        MalformedCase{"expect Counter.steps ~ 1\n", "line 1: expect Counter.steps ~ 1: unknown comparison '~'\n"},
        MalformedCase{"expect Counter.steps == many\n",
                      "line 1: expect Counter.steps == many: expected a number, true or false, got 'many'\n"},
        MalformedCase{"press-blocked\n", "line 1: press-blocked: expected 'press-blocked OPERATION' or "
                                         "'press-blocked Class.OPERATION'\n"},
        MalformedCase{"key tab\n",
                      "line 1: key tab: expected a key: space, escape, enter, up, down, left, right, w or s\n"},
        MalformedCase{"key-down space\n", "line 1: key-down space: expected a key: escape, enter, up, down, left, "
                                          "right, w or s\n"},
        MalformedCase{"pad x\n", "line 1: pad x: expected a pad button: a, b, start, up, down, left or right\n"},
        MalformedCase{"pad stick 2\n", "line 1: pad stick 2: expected 'pad stick Y' with Y from -1 (down) to 1 (up)\n"},
        MalformedCase{"date 32\n", "line 1: date 32: expected 'date DAY' with a day of the month from 1 to 31\n"}));

} // namespace
