#pragma once
#include <algorithm>

namespace synth {

/// Rounds peaks off smoothly instead of cutting them: a rational tanh, exactly ±1 from ±3 outward.
[[nodiscard]] inline float softClip(float x) {
    const float c = std::clamp(x, -3.0f, 3.0f);
    const float c2 = c * c;
    // The clamp only catches rounding, which can land a hair beyond ±1 near the knee.
    return std::clamp(c * (27.0f + c2) / (27.0f + 9.0f * c2), -1.0f, 1.0f);
}

} // namespace synth
