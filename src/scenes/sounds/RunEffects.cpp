/*
 * Describes the run's sound effects as plain data. Each function starts from an Effect with a
 * fixed length, pushes layered tones onto it, adjusts echo or master where the sound needs it, and
 * returns the result by value. The functions share no state, so one can be retuned without
 * touching the others. Layers are lined up only by their start times, in seconds from the start of
 * the effect.
 */
#include "scenes/sounds/EffectKit.h"
#include "scenes/sounds/Effects.h"

namespace sounds {

using kit::glide;
using kit::hz;
using kit::noiseBurst;
using kit::strike;
using synth::EchoSettings;
using synth::Effect;
using synth::Envelope;
using synth::FilterMode;
using synth::Glide;
using synth::Lfo;
using synth::MasterSettings;
using synth::Modulation;
using synth::Tone;
using synth::ToneFilter;
using synth::Waveform;

// Two strikes a fifth apart, E6 and then B6 45 ms later, with a faint E7 starting together with
// the second. The gap is so short that the three blend into one chime instead of being heard as a
// tune.
Effect soulCollectEffect() {
    // Heard hundreds of times a run: short, bright, and soft at the top.
    Effect effect{.seconds = 0.4f};
    Tone first = strike(Waveform::Sine, hz("E6"), 0.0f, 0.18f, 0.5f);
    // The modulation has to be set before push_back, which copies the tone: a later change to
    // first would not reach the effect.
    first.fm = Modulation{2.0f, 0.12f, 0.05f};
    Tone second = strike(Waveform::Sine, hz("B6"), 0.045f, 0.3f, 0.5f);
    second.fm = Modulation{2.0f, 0.1f, 0.06f};
    effect.tones.push_back(first);
    effect.tones.push_back(second);
    effect.tones.push_back(strike(Waveform::Sine, hz("E7"), 0.045f, 0.12f, 0.12f));
    effect.echo = EchoSettings{0.07f, 0.25f, 0.2f, 5000.0f};
    effect.master.peak = 0.7f;
    return effect;
}

Effect healthEffect() {
    Effect effect{.seconds = 0.6f};
    const char* const notes[] = {"C5", "E5", "G5", "C6"};
    for (int i = 0; i < 4; ++i) {
        // Starts are 55 ms apart and the first three gates last 50 ms, so each note lets go 5 ms
        // before the next begins. The last starts at 0.165 s and is held until 0.385 s, which
        // leaves the rest of the 0.6 s for its tail.
        const float start = 0.055f * static_cast<float>(i);
        const float gate = i == 3 ? 0.22f : 0.05f;
        effect.tones.push_back(Tone{.start = start,
                                    .gate = gate,
                                    .wave = Waveform::Triangle,
                                    .pitch = Glide::steady(hz(notes[i])),
                                    .envelope = Envelope{0.006f, 0.06f, 0.7f, 0.12f},
                                    .tremolo = Lfo{i == 3 ? 11.0f : 0.0f, 0.3f, 0.05f},
                                    .gain = 0.45f});
        // Half the frequency is an octave down: under C5, about 523 Hz, lies a quieter sine at
        // about 262 Hz. It shares start and gate with the note above, so the pair is heard as one.
        effect.tones.push_back(Tone{.start = start,
                                    .gate = gate,
                                    .wave = Waveform::Sine,
                                    .pitch = Glide::steady(hz(notes[i]) * 0.5f),
                                    .envelope = Envelope{0.006f, 0.06f, 0.6f, 0.12f},
                                    .gain = 0.25f});
    }
    return effect;
}

Effect crashEffect() {
    Effect effect{.seconds = 0.7f};
    effect.tones.push_back(Tone{.gate = 0.02f,
                                .wave = Waveform::Sine,
                                .pitch = glide(130.0f, 38.0f, 0.25f),
                                .envelope = Envelope{0.002f, 0.4f, 0.0f, 0.05f},
                                .gain = 1.0f});
    Tone rubble = noiseBurst(0.0f, 0.4f, FilterMode::LowPass, 1400.0f, 0.25f, 0.9f, 201);
    rubble.wave = Waveform::PinkNoise;
    // The sweep replaces the steady 1400 Hz cutoff the burst was made with, while its low-pass
    // mode stays. The noise thus darkens as it fades, like debris settling.
    rubble.filter.cutoff = glide(2200.0f, 300.0f, 0.4f);
    effect.tones.push_back(rubble);
    effect.tones.push_back(Tone{.gate = 0.02f,
                                .wave = Waveform::Square,
                                .pulseWidth = 0.35f,
                                .pitch = glide(95.0f, 45.0f, 0.2f),
                                .envelope = Envelope{0.002f, 0.22f, 0.0f, 0.04f},
                                .filter = ToneFilter{FilterMode::LowPass, Glide::steady(900.0f), 0.3f},
                                .gain = 0.5f});
    // Heavier drive than the other effects: this one should sound like damage.
    effect.master = MasterSettings{2.2f, 0.89f};
    return effect;
}

Effect breakEffect() {
    Effect effect{.seconds = 0.55f};
    effect.tones.push_back(noiseBurst(0.0f, 0.03f, FilterMode::Off, 0.0f, 0.0f, 0.9f, 301));
    effect.tones.push_back(Tone{.gate = 0.01f,
                                .wave = Waveform::Sine,
                                .pitch = glide(240.0f, 90.0f, 0.08f),
                                .envelope = Envelope{0.001f, 0.1f, 0.0f, 0.03f},
                                .gain = 0.6f});
    // Shards: short rings of noise at scattered heights and times.
    const float shards[][2] = {{0.02f, 5200.0f}, {0.05f, 3100.0f}, {0.08f, 6800.0f}, {0.11f, 4200.0f},
                               {0.15f, 7600.0f}, {0.2f, 3600.0f},  {0.26f, 5900.0f}};
    for (std::uint32_t i = 0; i < std::size(shards); ++i) {
        const auto [start, cutoff] = shards[i];
        // The last argument runs from 302 to 308, following the 301 of the opening crack, so no
        // two bursts of this effect share a value. A row added to the table keeps that true.
        effect.tones.push_back(noiseBurst(start, 0.05f, FilterMode::BandPass, cutoff, 0.8f, 0.55f, 302 + i));
        // A quiet sine at half the band's frequency gives each shard a pitch: the first, at 5200
        // Hz, rings at 2600 Hz.
        effect.tones.push_back(strike(Waveform::Sine, cutoff * 0.5f, start, 0.06f, 0.08f));
    }
    return effect;
}

Effect jesterEffect() {
    Effect effect{.seconds = 1.0f};
    const float jingles[] = {0.0f, 0.07f, 0.13f, 0.21f, 0.27f, 0.36f};
    for (std::uint32_t i = 0; i < std::size(jingles); ++i) {
        // Neighbouring strikes never share a pitch, so the uneven hits sound like several bells
        // being shaken.
        const float pitch = i % 2 == 0 ? 2900.0f : 3350.0f;
        Tone bell = strike(Waveform::Sine, pitch, jingles[i], 0.14f, 0.3f);
        bell.fm = Modulation{1.73f, 0.35f, 0.06f};
        effect.tones.push_back(bell);
        effect.tones.push_back(noiseBurst(jingles[i], 0.02f, FilterMode::HighPass, 6000.0f, 0.2f, 0.15f, 401 + i));
    }
    // The fool's slide whistle, wobbling down.
    effect.tones.push_back(Tone{.start = 0.42f,
                                .gate = 0.4f,
                                .wave = Waveform::Sine,
                                .pitch = glide(1500.0f, 420.0f, 0.45f),
                                .envelope = Envelope{0.03f, 0.1f, 0.8f, 0.12f},
                                .vibrato = Lfo{9.0f, 0.8f},
                                .gain = 0.45f});
    // The whistle's octave partial: both ends of the glide are twice those of the tone above, 3000
    // to 840 against 1500 to 420, and the timing, envelope and vibrato match. Change one and the
    // other must follow, or they are heard as two whistles.
    effect.tones.push_back(Tone{.start = 0.42f,
                                .gate = 0.4f,
                                .wave = Waveform::Sine,
                                .pitch = glide(3000.0f, 840.0f, 0.45f),
                                .envelope = Envelope{0.03f, 0.1f, 0.8f, 0.12f},
                                .vibrato = Lfo{9.0f, 0.8f},
                                .gain = 0.08f});
    // A held whistle is loud for its peak; bring it in line with the struck effects.
    effect.master.peak = 0.65f;
    return effect;
}

} // namespace sounds
