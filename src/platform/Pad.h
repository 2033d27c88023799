#pragma once
#include "platform/Input.h"
#include "platform/PressStates.h"

#include <algorithm>

namespace engine {

class Engine;
class TestReset;

/// A game pad's buttons, by their place on the pad (A below, B to its right), and the d-pad.
enum class PadButton { A, B, Start, Up, Down, Left, Right };
inline constexpr size_t kPadButtonCount = 7;

/// Class-wide game pad input of the current frame, fed by raw events as touches are. Several pads
/// act as one.
class Pad {
public:
    /// Went down since the previous frame.
    static bool wentDown(PadButton button) { return states_.wentDown(button); }
    /// Down as this frame began.
    static bool held(PadButton button) { return states_.held(button); }
    /// The left stick's height as this frame began, -1 (pushed down) to 1 (pushed up).
    static float stickUp() { return stickUp_; }

    /// Raw events, as the platform receives them between frames.
    static void press(PadButton button) {
        Input::heard(RawInput::of(RawInput::Kind::PadPress, int(button)));
        states_.press(button);
    }
    static void release(PadButton button) {
        Input::heard(RawInput::of(RawInput::Kind::PadRelease, int(button)));
        states_.release(button);
    }
    static void stick(float up) {
        Input::heard(RawInput::of(RawInput::Kind::PadStick, 0, up));
        rawStickUp_ = std::clamp(up, -1.0f, 1.0f);
    }

private:
    friend class Engine;
    friend class TestReset;

    static void beginFrame() {
        states_.beginFrame();
        stickUp_ = rawStickUp_;
    }
    static void reset() {
        states_.reset();
        rawStickUp_ = stickUp_ = 0;
    }

    static inline PressStates<PadButton, kPadButtonCount> states_;
    static inline float rawStickUp_ = 0;
    static inline float stickUp_ = 0;
};

} // namespace engine
