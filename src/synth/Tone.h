#pragma once
#include "synth/Envelope.h"
#include "synth/Filter.h"
#include "synth/Glide.h"
#include "synth/Lfo.h"
#include "synth/Oscillator.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace synth {

/// Phase modulation by a sine at a multiple of the tone's pitch: bells, electric pianos, metal.
struct Modulation {
    float ratio = 1.0f; ///< Modulator frequency as a multiple of the tone's frequency.
    float index = 0.0f; ///< Modulation depth in cycles of phase at note-on; 0 switches it off.
    float decay = 1.0f; ///< Seconds for the depth to fall to a third (brightness fades like a struck bar); 0 holds it.
};

/// The tone's filter: a state-variable filter whose cutoff can sweep.
struct ToneFilter {
    FilterMode mode = FilterMode::Off;     ///< Off leaves the tone unfiltered.
    Glide cutoff = Glide::steady(2000.0f); ///< Corner or centre frequency in Hz over time.
    float resonance = 0.2f;                ///< 0 gentle to 1 ringing.
};

/// One sounding note: an oscillator shaped by pitch glide, envelope, wobbles and filter.
struct Tone {
    float start = 0.0f;                  ///< Seconds from the start of the clip.
    float gate = 0.1f;                   ///< Seconds the note is held before its release.
    Waveform wave = Waveform::Sine;      ///< Oscillator shape.
    float pulseWidth = 0.5f;             ///< Duty cycle of the square wave.
    Glide pitch = Glide::steady(440.0f); ///< Frequency in Hz over time (ignored by the noises).
    Envelope envelope{};                 ///< Level over time.
    Lfo vibrato{};                       ///< Pitch wobble.
    Lfo tremolo{};                       ///< Level wobble.
    Modulation fm{};                     ///< Phase modulation.
    ToneFilter filter{};                 ///< Colour.
    float gain = 1.0f;                   ///< Peak level before mixing.
    std::uint32_t seed = 1;              ///< Noise seed.

    /// Seconds from note-on to silence.
    [[nodiscard]] float length() const { return envelope.length(gate); }
};

/// Adds the tone into out from sample index `at` onward. With wrap, whatever passes the end continues at the
/// start (a loop's tails then ring on over its seam); without, it is cut at the end.
void addTone(const Tone& tone, std::span<float> out, std::size_t at, bool wrap);

/// Where a song's track plays: the dry mix, and the echo's send at a level of its own (no send when empty).
struct Buses {
    std::span<float> dry;
    std::span<float> send;
    float sendLevel = 0.0f;
};

/// As addTone, into both buses, the tone made once: a song then needs no buffer of each track's own.
void addTone(const Tone& tone, const Buses& buses, std::size_t at, bool wrap);

} // namespace synth
