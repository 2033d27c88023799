/*
 * Runs a scene-supplied animation each frame and supplies its helpers: a clock that restarts after
 * a missed frame, and an easing curve.
 */
#include "platform/Animator.h"

#include "platform/Time.h"

#include <algorithm>

namespace engine {

void Animator::update() {
    if (animate) animate(*this, Time::deltaTime);
}

bool resumed(long long& lastFrame) {
    const bool continuing = lastFrame + 1 == Time::frameCount;
    lastFrame = Time::frameCount;
    return continuing;
}

float ShownClock::advance(float dt) {
    if (!resumed(lastFrame)) seconds = 0;
    seconds += dt;
    return seconds;
}

float smooth(float u) {
    const float t = std::clamp(u, 0.0f, 1.0f);
    // For u = 0.25 this is 0.0625 * 2.5 = 0.15625.
    return t * t * (3 - 2 * t);
}

} // namespace engine
