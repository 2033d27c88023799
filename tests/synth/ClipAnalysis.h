#pragma once
#include <cstddef>
#include <span>
#include <vector>

// Measurements that stand in for listening: loudness, pitch and a coarse fingerprint of a clip.
namespace synth::analysis {

/// Root mean square level.
[[nodiscard]] float rms(std::span<const float> samples);
/// Largest absolute sample.
[[nodiscard]] float peak(std::span<const float> samples);
/// Rising zero crossings per second: the frequency of a plain periodic wave.
[[nodiscard]] float crossingFrequency(std::span<const float> samples, int sampleRate);
/// The frequency with the most energy, averaged over the clip.
[[nodiscard]] float dominantFrequency(std::span<const float> samples, int sampleRate);
/// How the step from a loop's last sample to its first compares with the largest step among the `radius`
/// samples either side of that seam: about 1 or less for a clean loop, far more for a click.
[[nodiscard]] float seamStepRatio(std::span<const float> samples, std::size_t radius);

/// A coarse description of a clip: how its energy spreads over frequency bands and over time.
struct Fingerprint {
    std::vector<float> bands;   ///< Share of energy per octave-wide band (sums to 1).
    std::vector<float> contour; ///< Share of energy per sixteenth of the clip (sums to 1).
    float seconds = 0.0f;       ///< Length.
};

/// The fingerprint of a clip.
[[nodiscard]] Fingerprint fingerprint(std::span<const float> samples, int sampleRate);
/// How different two fingerprints are: 0 for identical, about 1 or more for unrelated sounds.
[[nodiscard]] float distance(const Fingerprint& a, const Fingerprint& b);

} // namespace synth::analysis
