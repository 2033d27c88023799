#pragma once
#include "platform/Vec.h"

#include <cstdint>
#include <optional>

namespace engine {

class Button;
class Engine;

/// Presses the interface from the keys, a pad and the window's focus as a finger would. Each stands for
/// a role (ButtonRole); the topmost button with that role that a tap at its middle would reach takes a
/// tap there, through the same routing as every touch, so that a panel or a dialog over a button keeps
/// it from a key as it does from a finger. The d-pad, and the arrow keys that turn no page, move a focus
/// among the buttons that a tap can reach, which A and Enter press, unless a steering finger claims those
/// directions (FingerSteering).
class Controls {
public:
    /// The finger that a key's or a pad button's tap comes down with: none of the platform's.
    static constexpr int kTapFinger = 90;

    /// The button the focus is on: none until the d-pad or an arrow moves it, nor once a tap cannot reach it.
    Button* focused(const Engine& engine) const;
    /// Whether a tap at the button's middle would press it: on the screen, with nothing over it.
    static bool reachable(const Engine& engine, const Button& button);

private:
    friend class Engine;

    /// Takes the frame's presses, once the frame's touches have been routed.
    void route(Engine& engine);
    /// What the pad's A does (and Enter, where a focus shows): the focused button, or the view's main one.
    bool pressFocused(const Engine& engine);
    void moveFocus(const Engine& engine, Vec2 direction);
    void focus(const Button* button);
    /// A tap at the button's middle, coming down in the next frame.
    static void tap(const Button& button);

    std::optional<uint64_t> focusSerial_;
};

} // namespace engine
