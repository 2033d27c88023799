#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

/// Every clip is mono float PCM at this rate: ample for game effects and half the memory of 44.1 kHz.
inline constexpr int kSampleRate = 22050;

/// A finished mono clip, samples in [-1, 1].
struct Clip {
    int sampleRate = kSampleRate; ///< Samples per second.
    std::vector<float> samples;   ///< The mono samples, first to last.

    /// Length in seconds.
    [[nodiscard]] float seconds() const;
};

/// The seconds that this many samples last at a sample rate; 0 for a rate that is not positive.
[[nodiscard]] float samplesToSeconds(std::size_t count, int sampleRate = kSampleRate);

/// The number of whole samples in the given number of seconds, rounded to the nearest.
[[nodiscard]] std::size_t secondsToSamples(float seconds);

/// Signed 16-bit samples for the mixer; values beyond [-1, 1] are clamped.
[[nodiscard]] std::vector<std::int16_t> toPcm16(const Clip& clip);

} // namespace synth
