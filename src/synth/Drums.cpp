/*
 * Builds percussion patches from short struck tones. Each drum makes its layers with strike,
 * shapes the noise ones with filtered, and hands them to unpitched, which marks the patch as
 * ignoring the note's pitch. Nothing is rendered here: the functions only return descriptions and
 * keep no state.
 */
#include "synth/Drums.h"

namespace synth {
namespace {

/// A percussive tone: struck, no sustain; the pattern's note length does not change it.
Tone strike(Waveform wave, Glide pitch, float decay, float gain) {
    Tone tone;
    tone.wave = wave;
    tone.pitch = pitch;
    tone.envelope = Envelope{0.001f, decay, 0.0f, 0.01f};
    // The gate spans exactly attack and decay, so the level has already reached the zero sustain
    // when the release begins; a shorter gate would cut the decay off.
    tone.gate = 0.001f + decay;
    tone.gain = gain;
    return tone;
}

// Takes the tone by value, so it can wrap a strike call directly and return the changed copy.
Tone filtered(Tone tone, FilterMode mode, float cutoffHz, float resonance) {
    tone.filter = ToneFilter{mode, Glide::steady(cutoffHz), resonance};
    return tone;
}

/// Drums ring for their own length, whatever the pattern says.
Patch unpitched(std::vector<Tone> layers) {
    Patch patch;
    patch.layers = std::move(layers);
    patch.pitched = false;
    return patch;
}

} // namespace

// At the default 48 Hz the sine starts at 168 Hz and drops to 48 within 0.06 seconds, while a 12
// ms noise layer adds the click.
Patch kickDrum(float depthHz) {
    return unpitched({
        strike(Waveform::Sine, Glide{depthHz * 3.5f, depthHz, 0.06f, GlideCurve::Exponential}, 0.32f, 1.0f),
        filtered(strike(Waveform::WhiteNoise, Glide::steady(0.0f), 0.012f, 0.25f), FilterMode::LowPass, 3000.0f, 0.1f),
    });
}

Patch snareDrum() {
    return unpitched({
        strike(Waveform::Triangle, Glide{240.0f, 180.0f, 0.04f, GlideCurve::Exponential}, 0.09f, 0.55f),
        filtered(strike(Waveform::WhiteNoise, Glide::steady(0.0f), 0.16f, 0.7f), FilterMode::BandPass, 3200.0f, 0.15f),
    });
}

Patch hiHat(bool open) {
    return unpitched({
        filtered(strike(Waveform::WhiteNoise, Glide::steady(0.0f), open ? 0.28f : 0.045f, 0.45f), FilterMode::HighPass,
                 7500.0f, 0.25f),
    });
}

Patch clap() {
    std::vector<Tone> bursts;
    for (int i = 0; i < 3; ++i) {
        Tone burst = filtered(strike(Waveform::WhiteNoise, Glide::steady(0.0f), 0.012f, 0.6f), FilterMode::BandPass,
                              1500.0f, 0.3f);
        // Bursts start at 0, 11 and 22 ms and last 13 ms each, so neighbours overlap slightly; the
        // tail enters at 33 ms, the next step of the same spacing.
        burst.start = 0.011f * static_cast<float>(i);
        bursts.push_back(burst);
    }
    Tone tail =
        filtered(strike(Waveform::WhiteNoise, Glide::steady(0.0f), 0.15f, 0.45f), FilterMode::BandPass, 1300.0f, 0.2f);
    tail.start = 0.033f;
    bursts.push_back(tail);
    return unpitched(std::move(bursts));
}

Patch tomDrum(float pitchHz) {
    return unpitched({
        strike(Waveform::Sine, Glide{pitchHz * 1.5f, pitchHz, 0.08f, GlideCurve::Exponential}, 0.35f, 1.0f),
        filtered(strike(Waveform::PinkNoise, Glide::steady(0.0f), 0.05f, 0.3f), FilterMode::LowPass, pitchHz * 8.0f,
                 0.1f),
    });
}

Patch shaker() {
    Tone swish =
        filtered(strike(Waveform::WhiteNoise, Glide::steady(0.0f), 0.06f, 0.35f), FilterMode::BandPass, 6000.0f, 0.2f);
    // Only the attack changes; the gate stays at 0.061 seconds. The decay is therefore still at
    // about 5% when the release takes over.
    swish.envelope.attack = 0.015f;
    return unpitched({swish});
}

// For 800 Hz the main tone slides from 880 to 800, and the overtone at 2208 dies away in under
// half the time.
Patch woodBlock(float pitchHz) {
    return unpitched({
        strike(Waveform::Sine, Glide{pitchHz * 1.1f, pitchHz, 0.01f, GlideCurve::Exponential}, 0.06f, 0.9f),
        strike(Waveform::Sine, Glide::steady(pitchHz * 2.76f), 0.025f, 0.3f),
    });
}

} // namespace synth
