#pragma once
#include "platform/Vec.h"

#include <cstddef>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen, in screen pixels (origin top left, y down).
struct Touch {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// Class-wide input of the current frame. Platforms feed raw events (touchDown, touchMove, ...);
/// the engine turns them into one snapshot per frame. Physics steps see the frame's snapshot, and a
/// touch that began or ended in a frame without a step shows that phase to the next step, so that no
/// tap is lost between steps.
class Input {
public:
    /// Touches present in this frame (or this step, inside a physics step).
    static int touchCount() { return int(view().size()); }
    static const Touch& getTouch(int index) { return view()[size_t(index)]; }
    static const std::vector<Touch>& touches() { return view(); }
    /// The space key went down this frame.
    static bool spaceDown() { return inStep_ ? stepSpace_ : frameSpace_; }

    /// Raw events, as the platform receives them between frames.
    static void touchDown(int fingerId, Vec2 screen);
    static void touchMove(int fingerId, Vec2 screen);
    static void touchUp(int fingerId, Vec2 screen);
    static void touchCancel(int fingerId);
    static void keySpace();
    /// Drops the raw events since the last frame (an overlay took them), ending touches that are down.
    static void discardPending();
    /// Whether that finger is down in the raw state.
    static bool isDown(int fingerId);

    /// Engine side: builds the frame snapshot from the raw events since the last frame.
    static void beginFrame();
    /// Engine side: switches the view to the steps' snapshot for this frame's physics steps.
    static void beginSteps();
    /// Engine side: back to the frame view; remembers unseen phases when no step ran.
    static void endSteps(bool anyStepRan);
    /// Forgets everything (a fresh app).
    static void reset();

private:
    struct RawEvent {
        enum Kind { Down, Move, Up, Cancel } kind;
        int fingerId;
        Vec2 position;
    };
    struct Finger {
        int id;
        Vec2 position;
        bool endsNextFrame = false;  ///< went down and up within one frame: ends in the next
    };

    static const std::vector<Touch>& view() { return inStep_ ? stepTouches_ : frameTouches_; }

    static inline std::vector<RawEvent> events_;
    static inline std::vector<Finger> fingers_;
    static inline std::vector<Touch> frameTouches_;
    static inline std::vector<Touch> stepTouches_;
    static inline std::vector<Touch> unseenByStep_;
    static inline bool pendingSpace_ = false;
    static inline bool frameSpace_ = false;
    static inline bool stepSpace_ = false;
    static inline bool unseenSpace_ = false;
    static inline bool inStep_ = false;
};

} // namespace engine
