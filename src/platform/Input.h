#pragma once
#include "platform/Vec.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Engine;
class TestReset;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen, in screen pixels (origin top left, y down).
struct Touch {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
    /// Came down on the interface (a button, a panel, a dialog): the interface's, not the play field's,
    /// for as long as what it came down on is there to take taps.
    bool interface = false;
};

/// One raw event as the platform feeds it: what a session's recording keeps and a replay feeds again.
/// A new kind of raw input is a kind here, a case in Input::feed, and a line in the replay's coding.
struct RawInput {
    enum class Kind : uint8_t {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        SpaceKey,
        KeyPress,   ///< a Key, by its number in `code`
        KeyRelease, ///< the same
        PadPress,   ///< a PadButton, by its number in `code`
        PadRelease, ///< the same
        PadStick,   ///< the left stick's height in `amount`
        FocusLost,  ///< the window lost the player's attention
    };
    Kind kind = Kind::TouchDown;
    int fingerId = 0;
    Vec2 position; ///< screen pixels; none for a cancel or a key
    int code = 0;
    float amount = 0;

    /// One that carries no finger: a key's, a pad's or the window's.
    static RawInput of(Kind kind, int code = 0, float amount = 0) {
        RawInput input;
        input.kind = kind;
        input.code = code;
        input.amount = amount;
        return input;
    }
};

/// Class-wide input of the current frame. Platforms feed raw events (touchDown, touchMove, ...);
/// the engine turns them into one snapshot per frame. A physics step sees every touch of the frame,
/// and each phase a touch went through since the previous step (began, ended, cancelled) is shown to
/// exactly one step, in order: a tap between two steps shows Began to the next and Ended to the one
/// after, so no step misses the end of a touch, however the frames and steps fall. Steps that never came
/// because time stood still are not made up: a touch whose whole life passed then reaches no step, and
/// one still held when time resumes reaches the next step as a touch that begins then.
class Input {
public:
    /// Touches present in this frame (or this step, inside a physics step).
    static int touchCount() { return int(view().size()); }
    static const Touch& getTouch(int index) { return view()[size_t(index)]; }
    static const std::vector<Touch>& touches() { return view(); }
    /// The space key went down this frame (inside a physics step: since the previous step).
    static bool spaceDown() { return inStep_ ? stepSpace_ : frameSpace_; }

    /// Raw events, as the platform receives them between frames.
    static void touchDown(int fingerId, Vec2 screen);
    static void touchMove(int fingerId, Vec2 screen);
    static void touchUp(int fingerId, Vec2 screen);
    static void touchCancel(int fingerId);
    static void keySpace();
    /// Feeds one raw event, as the functions above would.
    static void feed(const RawInput& event);
    /// Hears every raw event as it is fed, before the frame takes it (a session's recording); empty
    /// for none. Touches, keys, the pads and the window's focus all tell it.
    static void setListener(std::function<void(const RawInput&)> listener) { listener_ = std::move(listener); }
    /// Told by every raw event's function as it is fed.
    static void heard(const RawInput& event) {
        if (listener_) listener_(event);
    }
    /// A touch the engine makes of other input (a key that taps its button, the keys' steering finger):
    /// it follows from raw events of their own, so whoever records the raw events leaves it out.
    static void derivedDown(int fingerId, Vec2 screen) { events_.push_back({RawEvent::Down, fingerId, screen}); }
    static void derivedMove(int fingerId, Vec2 screen) { events_.push_back({RawEvent::Move, fingerId, screen}); }
    static void derivedUp(int fingerId, Vec2 screen) { events_.push_back({RawEvent::Up, fingerId, screen}); }
    /// Drops the raw events since the last frame (an overlay took them), ending touches that are down.
    static void discardPending();
    /// Whether that finger is down in the raw state.
    static bool isDown(int fingerId);

private:
    friend class Engine;
    friend class TestReset;

    /// Builds the frame snapshot from the raw events since the last frame; timeRuns says whether the
    /// frame's physics time moves (it does not at time scale 0).
    static void beginFrame(bool timeRuns);
    /// Gives a finger to the interface, or back to the play field, from this frame's snapshot on.
    static void setInterface(int fingerId, bool interface);
    /// Switches the view to one physics step's, which shows the oldest phase of each touch that no
    /// step has seen yet.
    static void beginStep();
    /// Back to the frame's view after a physics step.
    static void endStep();
    /// Forgets everything (a fresh app).
    static void reset();

    struct RawEvent {
        enum Kind { Down, Move, Up, Cancel } kind;
        int fingerId;
        Vec2 position;
    };
    struct Finger {
        int id;
        Vec2 position;
        bool endsNextFrame = false;              ///< went down and ended within one frame: ends in the next
        TouchPhase endPhase = TouchPhase::Ended; ///< how it ends then: lifted, or taken by the system
        bool interface = false;
    };

    /// The phases of one finger that no step has shown yet, oldest first.
    struct Unseen {
        int fingerId;
        std::vector<Touch> phases;
    };

    static const std::vector<Touch>& view() { return inStep_ ? stepTouches_ : frameTouches_; }
    static void rememberForSteps(const Touch& touch, bool timeRuns);
    static Unseen* unseenOf(int fingerId);
    static bool knownToSteps(int fingerId);

    static inline std::function<void(const RawInput&)> listener_;
    static inline std::vector<RawEvent> events_;
    static inline std::vector<Finger> fingers_;
    static inline std::vector<Touch> frameTouches_;
    static inline std::vector<Touch> stepTouches_;
    static inline std::vector<Unseen> unseen_;
    /// Fingers whose began some step has been or will be shown, and whose end no step has been shown.
    static inline std::vector<int> knownToSteps_;
    static inline bool pendingSpace_ = false;
    static inline bool frameSpace_ = false;
    static inline bool stepSpace_ = false;
    static inline bool unseenSpace_ = false;
    static inline bool inStep_ = false;
};

} // namespace engine
