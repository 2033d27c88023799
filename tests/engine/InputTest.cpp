#include "platform/Input.h"

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "support/TestReset.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// Writes down the touch phases each step saw.
class StepWatcher : public Component {
public:
    ENGINE_COMPONENT(StepWatcher)
    StepWatcher() { expose("Tap", &StepWatcher::Tap); }
    void fixedUpdate() override {
        for (const Touch& t : Input::touches())
            phases.push_back(t.phase);
    }
    void Tap() { ++taps; }
    std::vector<TouchPhase> phases;
    int taps = 0;
};

TEST(Input, TapBetweenStepsIsSeenByTheNextStep) {
    Engine e;
    StepWatcher& w = e.create("w").add<StepWatcher>();
    e.frame(kFrame); // start; no step yet
    Input::touchDown(0, {10, 10});
    e.frame(kFrame); // one step: began
    Input::touchUp(0, {10, 10});
    e.frame(kFrame); // a frame without a step: the end must wait
    e.frame(kFrame);
    EXPECT_EQ(w.phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

/// One frame of a phase case: the raw events before it ('d' down, 'm' move, 'u' up, 'c' cancel, all
/// of finger 0) and how many physics steps it runs (0: the game is paused).
struct InputFrame {
    const char* events;
    int steps;
};

struct PhaseCase {
    const char* name;
    std::vector<InputFrame> frames;
    /// What the steps saw, one letter per touch and step: Began, Moved, Stationary, Ended, Cancelled.
    const char* seen;
};

void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

char letter(TouchPhase phase) { return "BMSEC"[int(phase)]; }

class StepPhases : public EngineTest, public testing::WithParamInterface<PhaseCase> {};

TEST_P(StepPhases, EveryPhaseReachesExactlyOneStep) {
    Engine e;
    StepWatcher& w = e.create("w").add<StepWatcher>();
    Time::timeScale = 0;
    e.frame(kFrame); // starts the watcher without a step
    Vec2 at{100, 100};
    for (const InputFrame& f : GetParam().frames) {
        for (const char* ev = f.events; *ev; ++ev) {
            at.x += 10;
            if (*ev == 'd') Input::touchDown(0, at);
            if (*ev == 'm') Input::touchMove(0, at);
            if (*ev == 'u') Input::touchUp(0, at);
            if (*ev == 'c') Input::touchCancel(0);
        }
        Time::timeScale = f.steps == 0 ? 0.0f : 1.0f;
        const long long before = Time::stepCount;
        e.frame(Time::fixedDeltaTime * float(std::max(f.steps, 1)));
        ASSERT_EQ(Time::stepCount - before, f.steps);
    }
    std::string seen;
    for (const TouchPhase p : w.phases)
        seen += letter(p);
    EXPECT_EQ(seen, GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, StepPhases,
    testing::Values(PhaseCase{"BeganAndEndedInFramesWithSteps", {{"d", 1}, {"u", 1}, {"", 1}}, "BE"},
                    PhaseCase{"DownAndMovedInOneFrame", {{"dm", 1}, {"u", 1}}, "BE"},
                    // Continue pressed in a paused game: the finger's whole life passes while time stands still.
                    PhaseCase{"BeganAndEndedWithoutAStep", {{"d", 0}, {"u", 0}, {"", 1}, {"", 1}, {"", 1}}, ""},
                    PhaseCase{"QuickTapWithoutAStep", {{"du", 0}, {"", 0}, {"", 1}, {"", 1}}, ""},
                    PhaseCase{"LiftedAsTimeResumes", {{"d", 0}, {"u", 1}, {"", 1}}, ""},
                    // Still held when time resumes: it begins then.
                    PhaseCase{"HeldWhileTimeResumes", {{"d", 0}, {"", 0}, {"m", 1}, {"u", 1}}, "BE"},
                    // Down before the pause: its end during the pause still reaches the next step.
                    PhaseCase{"LiftedWhilePaused", {{"d", 1}, {"u", 0}, {"", 1}}, "BE"},
                    PhaseCase{"TwoStepsInAFrameShowItsBeganOnce", {{"d", 2}, {"m", 2}, {"u", 2}}, "BSMME"},
                    PhaseCase{"QuickTapInAFrameWithTwoSteps", {{"du", 2}, {"", 2}}, "BSE"},
                    PhaseCase{"CancelledWithoutAStep", {{"d", 1}, {"c", 0}, {"", 1}}, "BC"},
                    PhaseCase{"CancelledInAFrameWithTwoSteps", {{"d", 1}, {"c", 2}, {"", 1}}, "BC"},
                    PhaseCase{"BeganAndCancelledInOneFrame", {{"dc", 1}, {"", 1}}, "BC"},
                    PhaseCase{"TapsWhilePausedThenHeld",
                              {{"du", 0}, {"", 0}, {"du", 0}, {"", 0}, {"d", 0}, {"", 1}, {"", 1}, {"u", 1}},
                              "BSE"}),
    [](const testing::TestParamInfo<PhaseCase>& c) { return std::string(c.param.name); });

TEST(Input, FingersKeepTheirOrderWhileAnotherTaps) {
    Engine e;
    Input::touchDown(0, {10, 10});
    e.frame(kFrame);
    Input::touchDown(1, {50, 50});
    Input::touchUp(1, {50, 50});
    e.frame(kFrame);
    e.frame(kFrame); // the tapping finger ends now; the held one is still the first touch
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Ended);
}

TEST(Input, QuickSecondTapDoesNotSwallowTheEndOfTheFirst) {
    Engine e;
    std::string seen;
    Input::touchDown(0, {1, 1});
    Input::touchUp(0, {1, 1});
    e.frame(kFrame);
    seen += letter(Input::getTouch(0).phase);
    Input::touchDown(0, {1, 1});
    Input::touchUp(0, {1, 1});
    for (int i = 0; i < 3; ++i) {
        e.frame(kFrame);
        seen += letter(Input::getTouch(0).phase);
    }
    EXPECT_EQ(seen, "BEBE");
}

TEST(Input, DownAndUpInOneFrameShowsBeganThenEnded) {
    Engine e;
    Input::touchDown(3, {1, 2});
    Input::touchUp(3, {1, 2});
    e.frame(kFrame);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    e.frame(kFrame);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    e.frame(kFrame);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, CameraConvertsScreenToWorld) {
    Engine e;
    GameObject& cam = e.create("cam");
    cam.localPosition = {2, 1, -10};
    cam.add<Camera>().orthographicSize = 5;
    const Vec2 centre = Camera::main()->screenToWorld({640, 360});
    EXPECT_FLOAT_EQ(centre.x, 2);
    EXPECT_FLOAT_EQ(centre.y, 1);
    const Vec2 top = Camera::main()->screenToWorld({640, 0});
    EXPECT_FLOAT_EQ(top.y, 6);
    const Vec2 back = Camera::main()->worldToScreen({4, -1});
    EXPECT_FLOAT_EQ(Camera::main()->screenToWorld(back).x, 4);
}

TEST(Input, TapOnAButtonPressesItOnlyWhenItEndsInsideAndTheButtonIsActive) {
    Engine e;
    StepWatcher& w = e.create("w").add<StepWatcher>();
    GameObject& canvas = e.create("Canvas");
    canvas.add<Canvas>();
    GameObject& buttonObject = e.create("b", &canvas);
    Button& b = buttonObject.add<Button>();
    b.target = &w;
    b.operation = "Tap";
    const Vec2 at = b.screenCentre();
    EXPECT_FLOAT_EQ(at.x, 640);

    Input::touchDown(0, at);
    Input::touchUp(0, at);
    e.frame(kFrame);
    e.frame(kFrame);
    EXPECT_EQ(w.taps, 1);

    Input::touchDown(0, at);
    e.frame(kFrame);
    Input::touchUp(0, {at.x + 500, at.y}); // slid off the button
    e.frame(kFrame);
    EXPECT_EQ(w.taps, 1);

    buttonObject.setActive(false);
    Input::touchDown(0, at);
    Input::touchUp(0, at);
    e.frame(kFrame);
    e.frame(kFrame);
    EXPECT_EQ(w.taps, 1);
}

/// A touch over a button that the system takes away: the frames it spans, as raw events before each
/// frame ('d' down, 'c' cancel, 'u' up, all of finger 0 over the button).
struct CancelCase {
    const char* name;
    std::vector<const char*> frames;
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class CancelledTouch : public EngineTest, public testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledTouch, OverAButtonPressesNothingAndLetsGoOfIt) {
    Engine e;
    StepWatcher& w = e.create("w").add<StepWatcher>();
    GameObject& canvas = e.create("Canvas");
    canvas.add<Canvas>();
    Button& b = e.create("b", &canvas).add<Button>();
    b.target = &w;
    b.operation = "Tap";
    const Vec2 at = b.screenCentre();
    for (const char* events : GetParam().frames) {
        for (const char* ev = events; *ev; ++ev) {
            if (*ev == 'd') Input::touchDown(0, at);
            if (*ev == 'c') Input::touchCancel(0);
            if (*ev == 'u') Input::touchUp(0, at);
        }
        e.frame(kFrame);
    }
    e.frame(kFrame);
    e.frame(kFrame);
    EXPECT_EQ(w.taps, 0);
    EXPECT_FALSE(b.held);

    // The button still takes the next whole tap.
    Input::touchDown(0, at);
    Input::touchUp(0, at);
    e.frame(kFrame);
    e.frame(kFrame);
    EXPECT_EQ(w.taps, 1);
}

INSTANTIATE_TEST_SUITE_P(Touches, CancelledTouch,
                         testing::Values(CancelCase{"InALaterFrame", {"d", "", "c"}},
                                         CancelCase{"InTheNextFrame", {"d", "c"}}, CancelCase{"WithinOneFrame", {"dc"}},
                                         // Lifting a finger the system has already taken is not a tap.
                                         CancelCase{"ThenLifted", {"d", "c", "u"}}),
                         [](const testing::TestParamInfo<CancelCase>& c) { return std::string(c.param.name); });

} // namespace
