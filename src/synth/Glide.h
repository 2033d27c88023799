#pragma once
#include <cstdint>

namespace synth {

/// How a glide moves between its two values.
enum class GlideCurve : std::uint8_t {
    Exponential, ///< Even steps in pitch (musical); both ends must be positive.
    Linear,      ///< Even steps in value.
};

/// A value moving from one end to the other over a time and then staying there: pitch sweeps, filter sweeps.
struct Glide {
    float from = 440.0f;                        ///< Value at time 0.
    float to = 440.0f;                          ///< Value from time onward.
    float time = 0.0f;                          ///< Seconds the move takes; 0 jumps straight to `to`.
    GlideCurve curve = GlideCurve::Exponential; ///< Shape of the move.

    /// The value at t seconds.
    [[nodiscard]] float at(float t) const;
    /// A glide that holds one value.
    static Glide steady(float value);
    /// This glide with both ends multiplied by factor (a pitched patch played at a note).
    [[nodiscard]] Glide scaled(float factor) const;
};

/// Walks a glide sample by sample with one multiply or add per step instead of a pow.
class GlideStepper {
public:
    /// Starts at the glide's `from`, advancing one sample per next().
    explicit GlideStepper(const Glide& glide);
    /// The current value, then advances one sample.
    float next();

private:
    float value_;
    float step_;
    float to_;
    std::int64_t samplesLeft_;
    bool exponential_;
};

} // namespace synth
