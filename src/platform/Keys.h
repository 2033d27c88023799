#pragma once
#include "platform/Input.h"
#include "platform/PressStates.h"

namespace engine {

class Engine;
class TestReset;

/// The keys the game answers, whatever the platform calls them (W and S are Up and Down).
enum class Key { Escape, Enter, Up, Down, Left, Right };
inline constexpr size_t kKeyCount = 6;

/// Class-wide keyboard input of the current frame, fed by raw events as touches are.
class Keys {
public:
    /// Went down since the previous frame.
    static bool wentDown(Key key) { return states_.wentDown(key); }
    /// Down as this frame began.
    static bool held(Key key) { return states_.held(key); }

    /// Raw events, as the platform receives them between frames.
    static void press(Key key) {
        Input::heard(RawInput::of(RawInput::Kind::KeyPress, int(key)));
        states_.press(key);
    }
    static void release(Key key) {
        Input::heard(RawInput::of(RawInput::Kind::KeyRelease, int(key)));
        states_.release(key);
    }

private:
    friend class Engine;
    friend class TestReset;

    static void beginFrame() { states_.beginFrame(); }
    static void reset() { states_.reset(); }

    static inline PressStates<Key, kKeyCount> states_;
};

} // namespace engine
