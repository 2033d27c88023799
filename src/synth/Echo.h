#pragma once
#include "synth/Filter.h"

#include <cstddef>
#include <vector>

namespace synth {

/// Settings of a feedback echo.
struct EchoSettings {
    float delay = 0.25f;    ///< Seconds between repeats.
    float feedback = 0.35f; ///< Level of each repeat relative to the one before (below 1).
    float mix = 0.0f;       ///< Level of the repeats added to the dry sound; 0 switches the echo off.
    float tone = 3500.0f;   ///< Low-pass corner on the repeats, so each repeat is darker than the last.

    /// True when the echo adds anything.
    [[nodiscard]] bool active() const { return mix > 0.0f && delay > 0.0f; }
};

/// A feedback delay line that returns only the repeats (the caller mixes them with the dry sound).
class Echo {
public:
    /// An echo with the given settings.
    explicit Echo(const EchoSettings& settings);
    /// Feeds one dry sample and returns the wet sample (already scaled by the mix).
    float process(float in);

private:
    std::vector<float> line_;
    std::size_t position_ = 0;
    float feedback_;
    float mix_;
    OnePoleLowPass darkening_;
};

} // namespace synth
