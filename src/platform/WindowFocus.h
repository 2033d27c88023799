#pragma once
#include "platform/Input.h"

namespace engine {

class Engine;
class TestReset;

/// Whether the game's window has the player's attention: on a phone, a call or the home button takes
/// it away, on a desktop another window does.
class WindowFocus {
public:
    /// The focus went away since the previous frame.
    static bool lostThisFrame() { return lostThisFrame_; }

    /// Raw events, as the platform receives them between frames.
    static void lose() {
        Input::heard(RawInput::of(RawInput::Kind::FocusLost));
        pendingLoss_ = true;
    }

private:
    friend class Engine;
    friend class TestReset;

    static void beginFrame() {
        lostThisFrame_ = pendingLoss_;
        pendingLoss_ = false;
    }
    static void reset() { pendingLoss_ = lostThisFrame_ = false; }

    static inline bool pendingLoss_ = false;
    static inline bool lostThisFrame_ = false;
};

} // namespace engine
