#pragma once
#include <cstdint>

namespace synth {

/// Gentle 6 dB/octave low pass: dulls a sound without colouring it.
class OnePoleLowPass {
public:
    /// A filter with the given corner frequency.
    explicit OnePoleLowPass(float cutoffHz);
    /// Moves the corner frequency, keeping the filter's state.
    void setCutoff(float cutoffHz);
    /// Filters one sample.
    float process(float in);

private:
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};

/// Gentle 6 dB/octave high pass: thins a sound and removes any DC offset.
class OnePoleHighPass {
public:
    /// A filter with the given corner frequency.
    explicit OnePoleHighPass(float cutoffHz);
    /// Filters one sample.
    float process(float in);

private:
    OnePoleLowPass lows_;
};

/// Which output of the state-variable filter to take.
enum class FilterMode : std::uint8_t {
    Off,
    LowPass,
    HighPass,
    BandPass,
};

/// Resonant 12 dB/octave state-variable filter (trapezoidal form: stays stable while swept to any cutoff).
class StateVariableFilter {
public:
    /// A filter of the given mode; resonance 0 is gentle, near 1 rings.
    StateVariableFilter(FilterMode mode, float cutoffHz, float resonance);
    /// Moves the corner (or centre) frequency, keeping the filter's state.
    void setCutoff(float cutoffHz);
    /// Filters one sample.
    float process(float in);

private:
    FilterMode mode_;
    float damping_;
    float a1_ = 0.0f;
    float a2_ = 0.0f;
    float a3_ = 0.0f;
    float g_ = 0.0f;
    float ic1_ = 0.0f;
    float ic2_ = 0.0f;
};

} // namespace synth
