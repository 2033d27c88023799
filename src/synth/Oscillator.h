#pragma once
#include "synth/Clip.h"
#include "synth/FastSine.h"
#include "synth/Noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace synth {

/// The shapes an oscillator can make.
enum class Waveform : std::uint8_t {
    Sine,
    Square, ///< Pulse wave; its width is the oscillator's pulse width. Kept free of DC, so narrow pulses
            ///< swing further up than down (a width of 0.25 spans -0.5 to 1.5).
    Saw,
    Triangle,
    WhiteNoise,
    PinkNoise,
};

/// A band-limited oscillator: saw and pulse edges are smoothed (polyBLEP) so high notes do not alias harshly.
/// Inline, since it runs once per sample of every voice.
class Oscillator {
public:
    /// An oscillator of the given shape; the seed only matters for the noises.
    explicit Oscillator(Waveform wave, float pulseWidth = 0.5f, std::uint32_t seed = 1)
        : wave_(wave), pulseWidth_(std::clamp(pulseWidth, 0.02f, 0.98f)), dcOffset_(1.0f - 2.0f * pulseWidth_),
          noise_(seed) {}

    /// The next sample at the given frequency, with an extra phase offset in cycles (for phase modulation).
    [[gnu::always_inline]] float next(float frequencyHz, float phaseOffset = 0.0f) {
        const float dt = std::clamp(frequencyHz * (1.0f / static_cast<float>(kSampleRate)), 0.0f, 0.5f);
        const float p = phaseOffset == 0.0f ? phase_ : wrapUnit(phase_ + phaseOffset);
        float out = 0.0f;
        switch (wave_) {
        case Waveform::Sine:
            out = sineOfCycles(p);
            break;
        case Waveform::Square:
            out =
                (p < pulseWidth_ ? 1.0f : -1.0f) + blep(p, dt) - blep(wrapUnit(p + 1.0f - pulseWidth_), dt) + dcOffset_;
            break;
        case Waveform::Saw:
            out = 2.0f * p - 1.0f - blep(p, dt);
            break;
        case Waveform::Triangle:
            // Shifted a quarter cycle so it starts at zero, like the sine, and clicks no more than it does.
            out = 1.0f - 4.0f * std::abs((p < 0.75f ? p + 0.25f : p - 0.75f) - 0.5f);
            break;
        case Waveform::WhiteNoise:
            out = noise_.white();
            break;
        case Waveform::PinkNoise:
            out = noise_.pink();
            break;
        }
        phase_ += dt;
        if (phase_ >= 1.0f) {
            phase_ -= 1.0f;
        }
        return out;
    }

private:
    /// The polyBLEP residual that rounds off a unit step at phase 0 of a wave with phase step dt.
    static float blep(float phase, float dt) {
        if (phase < dt) {
            const float t = phase / dt;
            return t + t - t * t - 1.0f;
        }
        if (phase > 1.0f - dt) {
            const float t = (phase - 1.0f) / dt;
            return t * t + t + t + 1.0f;
        }
        return 0.0f;
    }

    static float wrapUnit(float phase) { return phase - std::floor(phase); }

    Waveform wave_;
    float pulseWidth_;
    float dcOffset_;
    float phase_ = 0.0f;
    Noise noise_;
};

} // namespace synth
