/*
 * Defines the instrument voices that songs play, each a patch of one to four layered tones. Layers
 * state their pitch as a multiple of the played note, so 1.0 is the note itself, 2.0 the octave
 * above and 0.5 the octave below, while filter cutoffs are given in hertz. Every patch goes
 * through pitched(), and the filter helpers keep the layer lists short. Slightly unequal pitches
 * or vibrato rates between layers give width, and an envelope with zero sustain makes a voice that
 * dies away even while its note is held.
 */
#include "scenes/sounds/Instruments.h"

namespace sounds {
namespace {

using synth::Envelope;
using synth::FilterMode;
using synth::Glide;
using synth::GlideCurve;
using synth::Lfo;
using synth::Modulation;
using synth::Patch;
using synth::Tone;
using synth::ToneFilter;
using synth::Waveform;

// Fixed cutoff for layers whose brightness should not change during a note; the default resonance
// is low enough for a gentle slope.
ToneFilter lowPass(float cutoffHz, float resonance = 0.1f) {
    return ToneFilter{FilterMode::LowPass, Glide::steady(cutoffHz), resonance};
}

// Moves the cutoff exponentially, so equal times cover equal musical intervals. Falling sweeps
// make plucks that darken, rising ones a blown attack.
ToneFilter sweptLowPass(float fromHz, float toHz, float seconds, float resonance) {
    return ToneFilter{FilterMode::LowPass, Glide{fromHz, toHz, seconds, GlideCurve::Exponential}, resonance};
}

// Takes the layers by value and moves them into the patch, with the middle flag set to true for
// all voices here. Voices that don't pass a legato value get 0.9.
Patch pitched(std::vector<Tone> layers, float legato = 0.9f) { return Patch{std::move(layers), true, legato}; }

} // namespace

// The 0.5 s attack suits long chords: at 88 bpm an 8-step chord lasts about 2.7 s. The 1.1 s
// release carries one chord over into the next. The second saw is 0.7 percent sharp, so at 440 Hz
// the two beat about three times a second.
Patch softPad() {
    const Envelope swell{0.5f, 0.6f, 0.8f, 1.1f};
    return pitched(
        {
            Tone{.wave = Waveform::Saw,
                 .pitch = Glide::steady(1.0f),
                 .envelope = swell,
                 .vibrato = Lfo{0.3f, 0.06f},
                 .filter = lowPass(1100.0f),
                 .gain = 0.22f},
            Tone{.wave = Waveform::Saw,
                 .pitch = Glide::steady(1.007f),
                 .envelope = swell,
                 .vibrato = Lfo{0.4f, 0.05f},
                 .filter = lowPass(900.0f),
                 .gain = 0.22f},
        },
        1.0f);
}

// Two bands, around 750 and 1150 Hz, act like the resonances of an open vowel. The saws differ in
// tuning, vibrato rate and vibrato delay so that they sound like separate singers.
Patch choirPad() {
    const Envelope swell{0.35f, 0.4f, 0.85f, 0.9f};
    const ToneFilter vowel{FilterMode::BandPass, Glide::steady(750.0f), 0.55f};
    return pitched(
        {
            Tone{.wave = Waveform::Saw,
                 .pitch = Glide::steady(1.0f),
                 .envelope = swell,
                 .vibrato = Lfo{4.8f, 0.12f, 0.15f},
                 .filter = vowel,
                 .gain = 0.5f},
            Tone{.wave = Waveform::Saw,
                 .pitch = Glide::steady(0.995f),
                 .envelope = swell,
                 .vibrato = Lfo{5.3f, 0.1f, 0.2f},
                 .filter = ToneFilter{FilterMode::BandPass, Glide::steady(1150.0f), 0.5f},
                 .gain = 0.35f},
        },
        1.0f);
}

// The modulation fades within 0.5 s while the sine decays for 1.4 s to a quarter level, so each
// note starts bright and turns pure. The layer two octaves up is only the strike and is gone after
// 0.18 s.
Patch electricPiano() {
    return pitched({
        Tone{.wave = Waveform::Sine,
             .pitch = Glide::steady(1.0f),
             .envelope = Envelope{0.003f, 1.4f, 0.25f, 0.5f},
             .fm = Modulation{1.0f, 0.22f, 0.5f},
             .gain = 0.6f},
        Tone{.wave = Waveform::Sine,
             .pitch = Glide::steady(4.0f),
             .envelope = Envelope{0.001f, 0.18f, 0.0f, 0.05f},
             .gain = 0.1f},
    });
}

// Starts 1.5 percent flat, about a quarter of a semitone, and reaches pitch in 35 ms. Both layers
// have zero sustain, so a long written note still fades like a plucked string.
Patch koto() {
    return pitched(
        {
            Tone{.wave = Waveform::Saw,
                 .pitch = Glide{0.985f, 1.0f, 0.035f, GlideCurve::Exponential},
                 .envelope = Envelope{0.002f, 0.9f, 0.0f, 0.15f},
                 .filter = sweptLowPass(5200.0f, 700.0f, 0.35f, 0.3f),
                 .gain = 0.45f},
            Tone{.wave = Waveform::Square,
                 .pulseWidth = 0.18f,
                 .pitch = Glide::steady(1.0f),
                 .envelope = Envelope{0.002f, 0.35f, 0.0f, 0.1f},
                 .filter = lowPass(2500.0f),
                 .gain = 0.18f},
        },
        1.0f);
}

// The upper layer sits at 3.93 rather than 4, just short of two octaves, and lasts 0.05 s, so it
// is heard as a knock and not as a second note.
Patch marimba() {
    return pitched(
        {
            Tone{.wave = Waveform::Sine,
                 .pitch = Glide::steady(1.0f),
                 .envelope = Envelope{0.002f, 0.45f, 0.0f, 0.08f},
                 .fm = Modulation{4.0f, 0.18f, 0.04f},
                 .gain = 0.7f},
            Tone{.wave = Waveform::Sine,
                 .pitch = Glide::steady(3.93f),
                 .envelope = Envelope{0.001f, 0.05f, 0.0f, 0.03f},
                 .gain = 0.15f},
        },
        1.0f);
}

// Both pitched layers share one vibrato so that they move as a single tone; its 0.25 s delay
// leaves quick notes almost straight. The breath layer has no pitch of its own, only a noise band
// fixed at 2200 Hz.
Patch flute() {
    return pitched({
        Tone{.wave = Waveform::Sine,
             .pitch = Glide{0.98f, 1.0f, 0.06f, GlideCurve::Exponential},
             .envelope = Envelope{0.07f, 0.2f, 0.8f, 0.18f},
             .vibrato = Lfo{5.0f, 0.18f, 0.25f},
             .gain = 0.55f},
        Tone{.wave = Waveform::Triangle,
             .pitch = Glide::steady(2.0f),
             .envelope = Envelope{0.09f, 0.2f, 0.5f, 0.15f},
             .vibrato = Lfo{5.0f, 0.18f, 0.25f},
             .gain = 0.08f},
        Tone{.wave = Waveform::PinkNoise,
             .envelope = Envelope{0.04f, 0.15f, 0.25f, 0.12f},
             .filter = ToneFilter{FilterMode::BandPass, Glide::steady(2200.0f), 0.3f},
             .gain = 0.12f},
    });
}

// The quiet triangle an octave up helps low notes to be heard: for an E2 near 82 Hz it adds about
// 165 Hz.
Patch subBass() {
    return pitched({
        Tone{.wave = Waveform::Sine,
             .pitch = Glide::steady(1.0f),
             .envelope = Envelope{0.008f, 0.25f, 0.75f, 0.1f},
             .gain = 0.8f},
        Tone{.wave = Waveform::Triangle,
             .pitch = Glide::steady(2.0f),
             .envelope = Envelope{0.005f, 0.15f, 0.3f, 0.08f},
             .gain = 0.15f},
    });
}

// The cutoff falls from 2200 to 380 Hz in 0.14 s, about as long as the decay, which makes the
// growl. The unfiltered sine an octave down keeps the weight once the saw has darkened.
Patch sawBass() {
    return pitched(
        {
            Tone{.wave = Waveform::Saw,
                 .pitch = Glide::steady(1.0f),
                 .envelope = Envelope{0.003f, 0.15f, 0.65f, 0.05f},
                 .filter = sweptLowPass(2200.0f, 380.0f, 0.14f, 0.4f),
                 .gain = 0.55f},
            Tone{.wave = Waveform::Sine,
                 .pitch = Glide::steady(0.5f),
                 .envelope = Envelope{0.003f, 0.1f, 0.8f, 0.05f},
                 .gain = 0.35f},
        },
        0.8f);
}

// A quarter-width pulse lacks every fourth harmonic, which gives the thin, nasal colour. With a
// single layer there is no detuning, so the delayed vibrato brings all the movement.
Patch squareLead() {
    return pitched(
        {
            Tone{.wave = Waveform::Square,
                 .pulseWidth = 0.25f,
                 .pitch = Glide::steady(1.0f),
                 .envelope = Envelope{0.005f, 0.12f, 0.7f, 0.08f},
                 .vibrato = Lfo{5.5f, 0.2f, 0.2f},
                 .filter = lowPass(3800.0f),
                 .gain = 0.32f},
        },
        0.85f);
}

// The cutoff rises from 500 to 2000 Hz during the attack and early decay, the reverse of the
// plucked voices. The lower saw has a fixed 900 Hz filter, so it adds body without adding edge.
Patch horn() {
    return pitched({
        Tone{.wave = Waveform::Saw,
             .pitch = Glide{0.99f, 1.0f, 0.05f, GlideCurve::Exponential},
             .envelope = Envelope{0.05f, 0.25f, 0.8f, 0.2f},
             .vibrato = Lfo{4.8f, 0.12f, 0.3f},
             .filter = sweptLowPass(500.0f, 2000.0f, 0.15f, 0.25f),
             .gain = 0.4f},
        Tone{.wave = Waveform::Saw,
             .pitch = Glide::steady(0.5f),
             .envelope = Envelope{0.06f, 0.25f, 0.7f, 0.2f},
             .filter = lowPass(900.0f),
             .gain = 0.15f},
    });
}

// All four layers share one envelope, so the mix of harmonics stays constant through the note.
// Only the layer an octave down has tremolo, which stirs the sound without making the upper pipes
// waver.
Patch organ() {
    const Envelope steady{0.02f, 0.1f, 0.9f, 0.12f};
    return pitched(
        {
            Tone{.wave = Waveform::Sine, .pitch = Glide::steady(1.0f), .envelope = steady, .gain = 0.4f},
            Tone{.wave = Waveform::Sine, .pitch = Glide::steady(2.0f), .envelope = steady, .gain = 0.25f},
            Tone{.wave = Waveform::Sine, .pitch = Glide::steady(3.0f), .envelope = steady, .gain = 0.12f},
            Tone{.wave = Waveform::Sine,
                 .pitch = Glide::steady(0.5f),
                 .envelope = steady,
                 .tremolo = Lfo{6.0f, 0.15f},
                 .gain = 0.2f},
        },
        0.95f);
}

// Both layers have zero sustain. The octave layer fades in 0.25 s against 0.7 s for the main one,
// so brightness leaves before the note does.
Patch harpsichord() {
    return pitched(
        {
            Tone{.wave = Waveform::Square,
                 .pulseWidth = 0.12f,
                 .pitch = Glide::steady(1.0f),
                 .envelope = Envelope{0.001f, 0.7f, 0.0f, 0.12f},
                 .filter = sweptLowPass(6500.0f, 1400.0f, 0.5f, 0.15f),
                 .gain = 0.3f},
            Tone{.wave = Waveform::Saw,
                 .pitch = Glide::steady(2.0f),
                 .envelope = Envelope{0.001f, 0.25f, 0.0f, 0.08f},
                 .filter = lowPass(5000.0f),
                 .gain = 0.1f},
        },
        1.0f);
}

// The two layers share envelope times but differ by 0.5 percent in pitch. They hold at 0.6 while
// the note lasts, giving a distorting stage a steady signal to work on.
Patch powerGuitar() {
    return pitched(
        {
            Tone{.wave = Waveform::Saw,
                 .pitch = Glide::steady(1.0f),
                 .envelope = Envelope{0.004f, 0.3f, 0.6f, 0.08f},
                 .filter = sweptLowPass(3500.0f, 1400.0f, 0.25f, 0.3f),
                 .gain = 0.35f},
            Tone{.wave = Waveform::Square,
                 .pulseWidth = 0.4f,
                 .pitch = Glide::steady(1.005f),
                 .envelope = Envelope{0.004f, 0.3f, 0.6f, 0.08f},
                 .filter = lowPass(2200.0f),
                 .gain = 0.25f},
        },
        0.85f);
}

// The filter closes in 0.12 s, before the 0.22 s decay is over, so a note is dull before it is
// quiet and fast runs stay clear.
Patch synthPluck() {
    return pitched(
        {
            Tone{.wave = Waveform::Saw,
                 .pitch = Glide::steady(1.0f),
                 .envelope = Envelope{0.002f, 0.22f, 0.0f, 0.06f},
                 .filter = sweptLowPass(4500.0f, 500.0f, 0.12f, 0.45f),
                 .gain = 0.35f},
            Tone{.wave = Waveform::Square,
                 .pitch = Glide::steady(0.5f),
                 .envelope = Envelope{0.002f, 0.12f, 0.0f, 0.05f},
                 .filter = lowPass(1500.0f),
                 .gain = 0.12f},
        },
        1.0f);
}

// Vibrato rates of 5.6 and 5.1 per second drift in and out of step about every two seconds, so the
// pair sounds like a section and not one player.
Patch strings() {
    const Envelope bowed{0.06f, 0.2f, 0.85f, 0.2f};
    return pitched({
        Tone{.wave = Waveform::Saw,
             .pitch = Glide::steady(1.0f),
             .envelope = bowed,
             .vibrato = Lfo{5.6f, 0.2f, 0.15f},
             .filter = lowPass(3000.0f, 0.15f),
             .gain = 0.3f},
        Tone{.wave = Waveform::Saw,
             .pitch = Glide::steady(1.004f),
             .envelope = bowed,
             .vibrato = Lfo{5.1f, 0.2f, 0.15f},
             .filter = lowPass(2400.0f, 0.15f),
             .gain = 0.25f},
    });
}

// The second layer lies at 1.5 times the note, a fifth above, so a single note already sounds as
// an open fifth. The tremolos take about 4 s and 3 s a cycle, slow enough to be felt as breathing
// on very long notes.
Patch drone() {
    const Envelope bowed{0.9f, 0.5f, 0.9f, 1.2f};
    return pitched(
        {
            Tone{.wave = Waveform::Saw,
                 .pitch = Glide::steady(1.0f),
                 .envelope = bowed,
                 .tremolo = Lfo{0.25f, 0.25f},
                 .filter = lowPass(650.0f, 0.2f),
                 .gain = 0.3f},
            Tone{.wave = Waveform::Triangle,
                 .pitch = Glide::steady(1.5f),
                 .envelope = bowed,
                 .tremolo = Lfo{0.33f, 0.3f},
                 .gain = 0.15f},
        },
        1.0f);
}

} // namespace sounds
