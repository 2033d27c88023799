// Keys, pad buttons and the window's focus press the interface through the taps' own routing.
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/FingerSteering.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "platform/Pad.h"
#include "platform/WindowFocus.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Target : public Component {
public:
    ENGINE_COMPONENT(Target)
    Target() {
        expose("Close", &Target::Close);
        expose("Go", &Target::Go);
        expose("Left", &Target::Left);
        expose("Right", &Target::Right);
        expose("Pause", &Target::Pause);
        expose("Other", &Target::Other);
    }
    void Close() { pressed += "Close "; }
    void Go() { pressed += "Go "; }
    void Left() { pressed += "Left "; }
    void Right() { pressed += "Right "; }
    void Pause() { pressed += "Pause "; }
    void Other() { pressed += "Other "; }
    std::string pressed;
};

/// One canvas of buttons, each bound to the operation of its name, placed in canvas units.
class Controls : public EngineTest {
protected:
    Controls() {
        target = &e.create("target").add<Target>();
        GameObject& c = e.create("Canvas");
        c.add<Canvas>();
        canvas = &c;
    }

    Button& button(const char* operation, ButtonRole role, Vec3 at = {}) {
        GameObject& o = e.create(operation, canvas);
        o.localPosition = at;
        Button& b = o.add<Button>();
        b.target = target;
        b.operation = operation;
        b.role = role;
        b.size = {120, 80};
        return b;
    }
    /// A key goes down and up between two frames; the frames pass in which its tap lands.
    void press(Key key) {
        Keys::press(key);
        Keys::release(key);
        frames(3);
    }
    void press(PadButton button) {
        Pad::press(button);
        Pad::release(button);
        frames(3);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            e.frame(kFrame);
    }

    Engine e;
    Target* target = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(Controls, EachKeyPressesTheButtonOfItsRole) {
    button("Close", ButtonRole::Back, {-300, 0, 0});
    button("Go", ButtonRole::Main, {0, 0, 0});
    button("Left", ButtonRole::PageLeft, {-600, 0, 0});
    button("Right", ButtonRole::PageRight, {600, 0, 0});
    button("Other", ButtonRole::None, {300, 0, 0});
    frames(1);
    struct Case {
        Key key;
        const char* pressed;
    };
    for (const Case& c : {Case{Key::Escape, "Close "}, Case{Key::Enter, "Go "}, Case{Key::Left, "Left "},
                          Case{Key::Right, "Right "}, Case{Key::Up, ""}}) {
        target->pressed.clear();
        press(c.key);
        EXPECT_EQ(target->pressed, c.pressed) << int(c.key);
    }
}

TEST_F(Controls, WhatLiesOverAButtonKeepsItFromTheKeys) {
    button("Go", ButtonRole::Main);
    Image& panel = e.create("Panel", canvas).add<Image>();
    panel.size = {400, 400};
    frames(1);
    press(Key::Enter);
    EXPECT_EQ(target->pressed, "");
    // A button of the same role on the panel is the one on top, and takes the key.
    button("Other", ButtonRole::Main, {0, 100, 0});
    frames(1);
    press(Key::Enter);
    EXPECT_EQ(target->pressed, "Other ");
}

TEST_F(Controls, EscapePausesWhereNoViewIsToBeLeftAndTheFocusLossOnlyPauses) {
    button("Pause", ButtonRole::Pause, {800, 400, 0});
    frames(1);
    press(Key::Escape);
    EXPECT_EQ(target->pressed, "Pause ");
    button("Close", ButtonRole::Back);
    frames(1);
    target->pressed.clear();
    press(Key::Escape);
    EXPECT_EQ(target->pressed, "Close ");
    target->pressed.clear();
    WindowFocus::lose();
    frames(3);
    EXPECT_EQ(target->pressed, "Pause ");
    target->pressed.clear();
    press(PadButton::Start);
    EXPECT_EQ(target->pressed, "Pause ");
}

TEST_F(Controls, ThePadsFocusMovesAmongReachableButtonsAndAPressesIt) {
    button("Go", ButtonRole::Main, {0, 0, 0});
    button("Left", ButtonRole::None, {-400, 0, 0});
    button("Right", ButtonRole::None, {400, 50, 0});
    button("Other", ButtonRole::None, {400, 400, 0});
    frames(1);
    EXPECT_EQ(e.controls().focused(e), nullptr);
    press(PadButton::Right); // the first press shows the focus where Enter would press
    ASSERT_NE(e.controls().focused(e), nullptr);
    EXPECT_EQ(e.controls().focused(e)->operation, "Go");
    press(PadButton::Right); // straight ahead before the one off to the side
    EXPECT_EQ(e.controls().focused(e)->operation, "Right");
    press(PadButton::Up);
    EXPECT_EQ(e.controls().focused(e)->operation, "Other");
    press(PadButton::Up); // nothing further up: it stays
    EXPECT_EQ(e.controls().focused(e)->operation, "Other");
    press(PadButton::A);
    EXPECT_EQ(target->pressed, "Other ");
    // A panel over the focused button takes the focus away; A then presses the view's main button.
    Image& panel = e.create("Panel", canvas).add<Image>();
    panel.gameObject().localPosition = {400, 400, 0};
    panel.size = {300, 200};
    frames(1);
    EXPECT_EQ(e.controls().focused(e), nullptr);
    target->pressed.clear();
    press(PadButton::A);
    EXPECT_EQ(target->pressed, "Go ");
}

TEST_F(Controls, TheSteeringFingerFollowsTheKeysAlongTheObjectsLine) {
    e.create("Camera").add<Camera>().orthographicSize = 5;
    GameObject& reaper = e.create("Reaper");
    reaper.setTag("Player");
    reaper.setPosition({-5, 1, 0});
    e.create("Steering").add<FingerSteering>().follow = Tag("Player");
    frames(1);
    Keys::press(Key::Up);
    frames(2);
    ASSERT_EQ(Input::touchCount(), 1);
    const Touch first = Input::getTouch(0);
    EXPECT_EQ(first.fingerId, FingerSteering::kFinger);
    EXPECT_EQ(first.phase, TouchPhase::Began);
    const Vec2 reaperOnScreen = Camera::main()->worldToScreen({-5, 1});
    EXPECT_NEAR(first.position.x, reaperOnScreen.x, 0.5f);
    // Half a second at 7 units a second: 3.5 units higher, 72 pixels a unit on a 720-pixel screen.
    frames(30);
    EXPECT_NEAR(Input::getTouch(0).position.y, first.position.y - 3.5f * 72, 10);
    EXPECT_NEAR(Input::getTouch(0).position.x, reaperOnScreen.x, 0.5f);
    Keys::release(Key::Up);
    frames(2);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

} // namespace
