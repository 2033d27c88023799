#pragma once
#include "platform/Component.h"
#include "platform/Tag.h"
#include "platform/Vec.h"

namespace engine {

/// Steers with the keys and the pad as a finger would: while Up or Down (the pad's, or its stick) is
/// held, a finger of its own lies on the screen at the followed object's height and moves from there
/// along the object's upright line at a steady speed; letting go lifts it. Whatever follows fingers
/// follows this one, and sees nothing but a touch. While it is in the scene, the d-pad and the arrow
/// keys steer and move no focus.
class FingerSteering : public Component {
public:
    ENGINE_COMPONENT(FingerSteering)

    /// The finger it moves: none of the platform's, nor the keys' taps'.
    static constexpr int kFinger = 91;

    /// The tag of the object whose line the finger keeps to (found as the finger comes down).
    Tag follow{""};
    /// How fast the finger moves, in world units per second of real time at full tilt.
    float speed = 7;

    void update() override;
    /// A finger still down as the scene goes is lifted with it.
    void onDisable() override;

private:
    /// -1 (down) to 1 (up): the keys, the d-pad and the stick together.
    static float tilt();
    void lift();

    bool down_ = false;
    float worldY_ = 0;
    Vec2 at_;
};

} // namespace engine
