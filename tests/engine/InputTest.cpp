#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Input.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// Writes down the touch phases each step saw.
class StepWatcher : public Component {
public:
    ENGINE_COMPONENT(StepWatcher)
    StepWatcher() { expose("Tap", &StepWatcher::Tap); }
    void fixedUpdate() override {
        for (const Touch& t : Input::touches()) phases.push_back(t.phase);
    }
    void Tap() { ++taps; }
    std::vector<TouchPhase> phases;
    int taps = 0;
};

TEST(Input, TapBetweenStepsIsSeenByTheNextStep) {
    Engine e;
    StepWatcher& w = e.create("w").add<StepWatcher>();
    e.frame(kFrame);                // start; no step yet
    Input::touchDown(0, {10, 10});
    e.frame(kFrame);                // one step: began
    Input::touchUp(0, {10, 10});
    e.frame(kFrame);                // a frame without a step: the end must wait
    e.frame(kFrame);
    EXPECT_EQ(w.phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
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
    Input::touchUp(0, {at.x + 500, at.y});  // slid off the button
    e.frame(kFrame);
    EXPECT_EQ(w.taps, 1);

    buttonObject.setActive(false);
    Input::touchDown(0, at);
    Input::touchUp(0, at);
    e.frame(kFrame);
    e.frame(kFrame);
    EXPECT_EQ(w.taps, 1);
}

} // namespace
