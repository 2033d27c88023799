/*
 * Measures audio samples so that tests can compare sounds as numbers. The level and crossing
 * functions walk the samples directly, while the spectral ones share averagePower, which windows
 * 2048-sample frames and passes them to fft. fingerprint reduces that spectrum, and the energy
 * over time, to shares, and distance compares two such results. No state is kept between calls, so
 * the functions can be called in any order.
 */
#include "ClipAnalysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

namespace synth::analysis {
namespace {

constexpr std::size_t kFrame = 2048;
constexpr std::size_t kFramesWanted = 64;

// Transforms in place by radix-2 steps. The size must be a power of two, as kFrame is, because the
// passes below only halve and double.
void fft(std::vector<std::complex<float>>& data) {
    const std::size_t n = data.size();
    // Puts the input in bit-reversed order, which the butterflies need. j counts with its bits
    // mirrored: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6. Swapping only when i < j keeps a pair
    // from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(data[i], data[j]);
        }
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const float angle = -2.0f * std::numbers::pi_v<float> / static_cast<float>(length);
        const std::complex<float> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<float> w(1.0f, 0.0f);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const auto u = data[i + k];
                const auto v = data[i + k + length / 2] * w;
                data[i + k] = u + v;
                data[i + k + length / 2] = u - v;
                w *= step;
            }
        }
    }
}

/// Power per frequency bin, averaged over Hann-windowed frames spread evenly over the clip.
std::vector<float> averagePower(std::span<const float> samples) {
    std::vector<float> power(kFrame / 2, 0.0f);
    // A clip shorter than one frame yields all zeros, so its fingerprint has empty bands.
    if (samples.size() < kFrame) {
        return power;
    }
    const std::size_t span = samples.size() - kFrame;
    // Frames start at least 256 samples apart: a span of 512 gives 3 frames, at 0, 256 and 512.
    // The last one ends exactly on the final sample.
    const std::size_t frames = std::min(kFramesWanted, span / 256 + 1);
    std::vector<std::complex<float>> data(kFrame);
    for (std::size_t f = 0; f < frames; ++f) {
        const std::size_t start = frames > 1 ? span * f / (frames - 1) : 0;
        for (std::size_t i = 0; i < kFrame; ++i) {
            const float hann = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * i / kFrame);
            data[i] = {samples[start + i] * hann, 0.0f};
        }
        fft(data);
        // Real input has a mirrored spectrum, so the lower half is enough.
        for (std::size_t i = 0; i < kFrame / 2; ++i) {
            power[i] += std::norm(data[i]);
        }
    }
    return power;
}

void normalise(std::vector<float>& values) {
    const float total = std::accumulate(values.begin(), values.end(), 0.0f);
    // Silence stays all zeros instead of being divided by zero.
    if (total > 0.0f) {
        for (float& value : values) {
            value /= total;
        }
    }
}

float l1(const std::vector<float>& a, const std::vector<float>& b) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        sum += std::abs(a[i] - b[i]);
    }
    return sum;
}

} // namespace

float rms(std::span<const float> samples) {
    if (samples.empty()) {
        return 0.0f;
    }
    double sum = 0.0;
    for (const float s : samples) {
        sum += static_cast<double>(s) * s;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float peak(std::span<const float> samples) {
    float best = 0.0f;
    for (const float s : samples) {
        best = std::max(best, std::abs(s));
    }
    return best;
}

float crossingFrequency(std::span<const float> samples, int sampleRate) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Counting only the step from negative to non-negative gives one count per cycle, even
        // when a sample is exactly zero.
        crossings += samples[i - 1] < 0.0f && samples[i] >= 0.0f ? 1 : 0;
    }
    return static_cast<float>(crossings) * static_cast<float>(sampleRate) / static_cast<float>(samples.size());
}

float dominantFrequency(std::span<const float> samples, int sampleRate) {
    const std::vector<float> power = averagePower(samples);
    // Bin 0 is skipped so that a constant offset cannot win. Bins lie sampleRate / 2048 apart,
    // which is the resolution of the answer.
    const auto best = static_cast<std::size_t>(std::max_element(power.begin() + 1, power.end()) - power.begin());
    return static_cast<float>(best) * static_cast<float>(sampleRate) / static_cast<float>(kFrame);
}

float seamStepRatio(std::span<const float> samples, std::size_t radius) {
    const std::size_t n = samples.size();
    // Capping at half the clip keeps n - i - 1 from running below zero.
    radius = std::min(radius, n / 2);
    float largest = 0.0f;
    for (std::size_t i = 1; i < radius; ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        largest = std::max(largest, std::abs(samples[n - i] - samples[n - i - 1]));
    }
    const float seam = std::abs(samples.front() - samples.back());
    // With flat surroundings there is nothing to divide by, so a real step counts as huge and no
    // step as 0.
    return largest > 0.0f ? seam / largest : (seam > 0.0f ? 1e9f : 0.0f);
}

Fingerprint fingerprint(std::span<const float> samples, int sampleRate) {
    Fingerprint print;
    print.seconds = static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
    const std::vector<float> power = averagePower(samples);
    // Octaves from about 43 Hz up to the top of the spectrum, plus everything below.
    print.bands.assign(10, 0.0f);
    // Starts at 1 because log2(0) has no usable band. Bin 1 falls in band 0, bins 2 and 3 in band
    // 1, and 512 to 1023 in band 9.
    for (std::size_t i = 1; i < power.size(); ++i) {
        const auto band = std::min<std::size_t>(static_cast<std::size_t>(std::log2(static_cast<float>(i))), 9);
        print.bands[band] += power[i];
    }
    normalise(print.bands);
    print.contour.assign(16, 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        print.contour[i * 16 / samples.size()] += samples[i] * samples[i];
    }
    normalise(print.contour);
    return print;
}

float distance(const Fingerprint& a, const Fingerprint& b) {
    // One unit per doubling: 2 s against 1 s adds 1. The floor keeps a zero length out of the
    // logarithm.
    const float lengths = std::abs(std::log2(std::max(a.seconds, 1e-3f) / std::max(b.seconds, 1e-3f)));
    return l1(a.bands, b.bands) + 0.5f * l1(a.contour, b.contour) + lengths;
}

} // namespace synth::analysis
