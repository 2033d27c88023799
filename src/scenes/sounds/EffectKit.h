#pragma once
#include "synth/Pitch.h"
#include "synth/Tone.h"

#include <string_view>

// Small builders shared by the effect recipes, so that each recipe reads as a list of sounding events.
namespace sounds::kit {

/// Frequency of a note name ("E6"); 0 for a malformed name, which leaves that tone silent.
[[nodiscard]] inline float hz(std::string_view note) {
    const auto midi = synth::parseNote(note);
    return midi ? synth::noteHz(*midi) : 0.0f;
}

/// A struck tone: instant attack, no sustain, falling for `decay` seconds.
[[nodiscard]] inline synth::Tone strike(synth::Waveform wave, float frequencyHz, float start, float decay, float gain) {
    return synth::Tone{.start = start,
                       .gate = decay,
                       .wave = wave,
                       .pitch = synth::Glide::steady(frequencyHz),
                       .envelope = synth::Envelope{0.0015f, decay, 0.0f, 0.02f},
                       .gain = gain};
}

/// A burst of noise through a filter, struck like strike().
[[nodiscard]] inline synth::Tone noiseBurst(float start, float decay, synth::FilterMode mode, float cutoffHz,
                                            float resonance, float gain, std::uint32_t seed) {
    synth::Tone tone = strike(synth::Waveform::WhiteNoise, 0.0f, start, decay, gain);
    tone.filter = synth::ToneFilter{mode, synth::Glide::steady(cutoffHz), resonance};
    tone.seed = seed;
    return tone;
}

/// A glide from one frequency to another over `seconds`, exponential in pitch.
[[nodiscard]] inline synth::Glide glide(float fromHz, float toHz, float seconds) {
    return synth::Glide{fromHz, toHz, seconds, synth::GlideCurve::Exponential};
}

} // namespace sounds::kit
