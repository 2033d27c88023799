#pragma once
#include <cstdint>

namespace synth {

/// Seeded noise: the same seed always gives the same stream, so clips are reproducible.
class Noise {
public:
    /// Starts the stream at the given seed (0 is replaced, since xorshift would stay at 0).
    explicit Noise(std::uint32_t seed = 1);

    /// White noise in [-1, 1).
    float white();
    /// Noise falling about 3 dB per octave (softer, rumbling); about half the level of white, peaks rarely past ±1.2.
    float pink();

private:
    std::uint32_t state_;
    float b0_ = 0.0f;
    float b1_ = 0.0f;
    float b2_ = 0.0f;
};

} // namespace synth
