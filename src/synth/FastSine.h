#pragma once

namespace synth {

/// sin(2π·cycles) to within 1e-6, several times cheaper than std::sin: the synthesiser's inner loops call it
/// for every sample of every voice.
[[nodiscard]] inline float sineOfCycles(float cycles) {
    // Round to the nearest whole cycle by truncation (std::floor is a library call without SSE4.1).
    const float shifted = cycles + 0.5f;
    auto whole = static_cast<float>(static_cast<int>(shifted));
    whole -= whole > shifted ? 1.0f : 0.0f;
    float x = cycles - whole; // [-0.5, 0.5)
    if (x > 0.25f) {
        x = 0.5f - x;
    } else if (x < -0.25f) {
        x = -0.5f - x;
    }
    const float y = 6.28318531f * x;
    const float y2 = y * y;
    return y * (0.99999660f - y2 * (0.16664824f - y2 * (0.00830629f - y2 * 0.00018363f)));
}

} // namespace synth
