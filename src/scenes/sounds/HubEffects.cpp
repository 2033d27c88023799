/*
 * Builds the recipes of eleven short clips as plain data: the tones, their timing and the finish
 * of the whole clip. Each function fixes the clip length first, appends tones that are placed in
 * the clip by their start time, and returns the effect by value. The kit's strike() and
 * noiseBurst() supply the percussive layers, while swelling or sustained layers are written out as
 * a Tone. The functions take no arguments and share no state, so each call builds the same recipe.
 * A tone sounds for its gate plus its release, so both count when a layer is moved or a clip
 * shortened.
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
using synth::Modulation;
using synth::Tone;
using synth::ToneFilter;
using synth::Waveform;

Effect wardrobeEffect() {
    Effect effect{.seconds = 0.75f};
    // The band sweep lasts 0.35 s but the gate only 0.18 s, so the filter keeps rising through
    // most of the 0.25 s release. Cutting the release short would also cut off the top of the
    // sweep.
    effect.tones.push_back(Tone{.gate = 0.18f,
                                .wave = Waveform::PinkNoise,
                                .envelope = Envelope{0.12f, 0.1f, 0.6f, 0.25f},
                                .filter = ToneFilter{FilterMode::BandPass, glide(500.0f, 2600.0f, 0.35f), 0.35f},
                                .gain = 0.9f,
                                .seed = 11});
    effect.tones.push_back(strike(Waveform::Triangle, hz("G5"), 0.22f, 0.25f, 0.35f));
    // The last tone sets the clip length: 0.32 start + 0.4 decay + 0.02 release from strike() ends
    // at 0.74 s, just inside 0.75 s.
    effect.tones.push_back(strike(Waveform::Triangle, hz("D6"), 0.32f, 0.4f, 0.35f));
    effect.echo = EchoSettings{0.09f, 0.3f, 0.25f};
    return effect;
}

Effect cashEffect() {
    Effect effect{.seconds = 0.65f};
    effect.tones.push_back(noiseBurst(0.0f, 0.05f, FilterMode::HighPass, 5000.0f, 0.2f, 0.4f, 21));
    // The short note holds at a sustain of 0.7 and is cut by a 0.01 s release. It ends at 0.08 s,
    // 5 ms after the second note starts, so the two join without a gap.
    Tone first{.start = 0.0f,
               .gate = 0.07f,
               .wave = Waveform::Square,
               .pitch = Glide::steady(hz("B5")),
               .envelope = Envelope{0.002f, 0.05f, 0.7f, 0.01f},
               .gain = 0.3f};
    // Decay equals gate and sustain is zero, so this note fades over its whole length instead of
    // holding like the first.
    Tone second{.start = 0.075f,
                .gate = 0.45f,
                .wave = Waveform::Square,
                .pitch = Glide::steady(hz("E6")),
                .envelope = Envelope{0.002f, 0.45f, 0.0f, 0.05f},
                .gain = 0.3f};
    effect.tones.push_back(first);
    effect.tones.push_back(second);
    // Sounds an octave above the second note and starts with it at 0.075 s; move both together.
    // The modulation ratio of 1.41 is not a whole number, which adds inharmonic, metallic
    // overtones.
    Tone ring = strike(Waveform::Sine, hz("E7"), 0.075f, 0.5f, 0.18f);
    ring.fm = Modulation{1.41f, 0.3f, 0.15f};
    effect.tones.push_back(ring);
    return effect;
}

Effect scytheEffect() {
    Effect effect{.seconds = 0.8f};
    effect.tones.push_back(Tone{.gate = 0.12f,
                                .wave = Waveform::WhiteNoise,
                                .envelope = Envelope{0.06f, 0.08f, 0.2f, 0.1f},
                                .filter = ToneFilter{FilterMode::BandPass, glide(1800.0f, 8500.0f, 0.2f), 0.4f},
                                .gain = 0.7f,
                                .seed = 31});
    // Starts at 0.12 s, exactly when the swish's gate closes, so the ring emerges from under the
    // noise's 0.1 s release.
    Tone ring = strike(Waveform::Sine, 2637.0f, 0.12f, 0.65f, 0.45f);
    ring.fm = Modulation{1.414f, 0.45f, 0.25f};
    ring.tremolo = Lfo{9.0f, 0.25f};
    effect.tones.push_back(ring);
    // The two upper partials lie at about 1.5 and 2.32 times the ring's 2637 Hz. They fade in 0.4
    // s and 0.2 s against its 0.65 s, so the sound darkens as it dies, as struck metal does.
    effect.tones.push_back(strike(Waveform::Sine, 3951.0f, 0.12f, 0.4f, 0.2f));
    effect.tones.push_back(strike(Waveform::Sine, 6120.0f, 0.12f, 0.2f, 0.12f));
    return effect;
}

Effect furnitureEffect() {
    Effect effect{.seconds = 0.5f};
    for (const float start : {0.0f, 0.14f}) {
        // The exact float comparison holds because start is copied unchanged from the 0.0f in the
        // loop's list. A first knock moved to another time would take the lower pitch too.
        const float pitch = start == 0.0f ? 520.0f : 470.0f;
        Tone knock = strike(Waveform::Sine, pitch, start, 0.09f, 0.8f);
        // Replaces the steady pitch set by strike() with a quick drop, 598 to 520 Hz in 12 ms for
        // the first knock, which gives the hit its snap.
        knock.pitch = glide(pitch * 1.15f, pitch, 0.012f);
        effect.tones.push_back(knock);
        effect.tones.push_back(strike(Waveform::Sine, pitch * 2.7f, start, 0.03f, 0.25f));
        // The low body stays at 140 Hz for both knocks; only the knock and its 2.7-times overtone
        // follow the pitch.
        effect.tones.push_back(strike(Waveform::Sine, 140.0f, start, 0.12f, 0.45f));
        effect.tones.push_back(noiseBurst(start, 0.015f, FilterMode::BandPass, 1800.0f, 0.2f, 0.4f, 41));
    }
    return effect;
}

Effect bellEffect() {
    Effect effect{.seconds = 1.3f};
    // Every tone of the bell is derived from this one frequency, so a malformed note name here
    // would make hz() return 0 and silence the whole clip.
    const float base = hz("A5");
    // A hand bell's partials are not harmonic; these ratios give it its clang.
    const float partials[][3] = {
        {1.0f, 1.2f, 0.6f}, {2.0f, 0.8f, 0.25f}, {2.76f, 0.6f, 0.3f}, {5.4f, 0.3f, 0.15f}, {8.93f, 0.15f, 0.08f}};
    // Each row is read as ratio, decay, gain. Higher partials decay sooner: the one at 8.93 lasts
    // 0.15 s, the fundamental 1.2 s.
    for (const auto& [ratio, decay, gain] : partials) {
        Tone partial = strike(Waveform::Sine, base * ratio, 0.0f, decay, gain);
        // Lengthens the 0.02 s release from strike() for a softer ending; the change must come
        // before the push, which stores a copy.
        partial.envelope.release = 0.2f;
        effect.tones.push_back(partial);
    }
    // Detuned by 0.3 percent against the fundamental. With A5 at 880 Hz this is 882.64 Hz, so the
    // pair beats about 2.6 times a second.
    Tone shimmer = strike(Waveform::Sine, base * 1.003f, 0.0f, 1.2f, 0.25f);
    shimmer.tremolo = Lfo{4.5f, 0.5f};
    effect.tones.push_back(shimmer);
    return effect;
}

Effect plantEffect() {
    Effect effect{.seconds = 0.7f};
    Tone dig = noiseBurst(0.0f, 0.09f, FilterMode::LowPass, 550.0f, 0.2f, 1.0f, 51);
    // noiseBurst() sets white noise; swapping in pink afterwards keeps its filter, seed and
    // envelope but gives a duller, earthier sound.
    dig.wave = Waveform::PinkNoise;
    effect.tones.push_back(dig);
    effect.tones.push_back(strike(Waveform::Sine, 95.0f, 0.0f, 0.12f, 0.6f));
    // Waits until the dig has ended at 0.11 s. The glide to three times the starting frequency
    // takes 0.3 s, the same as the gate, so the rise fills the held part of the note.
    effect.tones.push_back(Tone{.start = 0.16f,
                                .gate = 0.3f,
                                .wave = Waveform::Sine,
                                .pitch = glide(330.0f, 990.0f, 0.3f),
                                .envelope = Envelope{0.03f, 0.1f, 0.7f, 0.2f},
                                .vibrato = Lfo{7.0f, 0.3f},
                                .gain = 0.35f});
    // Placed at 0.16 + 0.3 = 0.46 s, the moment the rise's gate closes, so it caps the sprout.
    effect.tones.push_back(strike(Waveform::Triangle, hz("B5"), 0.46f, 0.2f, 0.2f));
    return effect;
}

Effect leaderboardEffect() {
    Effect effect{.seconds = 0.8f};
    effect.tones.push_back(noiseBurst(0.0f, 0.008f, FilterMode::BandPass, 3000.0f, 0.3f, 0.35f, 61));
    effect.tones.push_back(strike(Waveform::Sine, 1200.0f, 0.0f, 0.02f, 0.25f));
    const char* const notes[] = {"G4", "C5", "E5", "G5"};
    // The count of 4 and the test for index 3 both follow the size of notes; change all three
    // together.
    for (int i = 0; i < 4; ++i) {
        // Starts fall at 0.05, 0.125, 0.2 and 0.275 s. The short notes last 0.06 + 0.03 = 0.09 s,
        // longer than the 0.075 s step, so neighbours overlap by 15 ms.
        const float start = 0.05f + 0.075f * static_cast<float>(i);
        const bool last = i == 3;
        // Only the last note is held long and given vibrato; the others get a vibrato depth of
        // zero. The filter opening from 700 to 3200 Hz on each note makes the brassy attack.
        effect.tones.push_back(Tone{.start = start,
                                    .gate = last ? 0.3f : 0.06f,
                                    .wave = Waveform::Saw,
                                    .pitch = Glide::steady(hz(notes[i])),
                                    .envelope = Envelope{0.012f, 0.08f, 0.75f, last ? 0.18f : 0.03f},
                                    .vibrato = Lfo{6.0f, last ? 0.15f : 0.0f, 0.1f},
                                    .filter = ToneFilter{FilterMode::LowPass, glide(700.0f, 3200.0f, 0.08f), 0.2f},
                                    .gain = 0.4f});
    }
    effect.master.peak = 0.75f;
    return effect;
}

Effect needleUpEffect() {
    Effect effect{.seconds = 0.5f};
    // Gate and release add up to 0.14 s, the length of the band sweep, so the scratch ends as the
    // sweep tops out. The pop follows at 0.15 s.
    effect.tones.push_back(Tone{.gate = 0.1f,
                                .wave = Waveform::WhiteNoise,
                                .envelope = Envelope{0.01f, 0.05f, 0.5f, 0.04f},
                                .filter = ToneFilter{FilterMode::BandPass, glide(900.0f, 4500.0f, 0.14f), 0.55f},
                                .gain = 0.6f,
                                .seed = 71});
    effect.tones.push_back(noiseBurst(0.15f, 0.006f, FilterMode::HighPass, 1500.0f, 0.1f, 0.5f, 72));
    // The record losing speed: what was playing sinks as it stops.
    effect.tones.push_back(Tone{.start = 0.02f,
                                .gate = 0.3f,
                                .wave = Waveform::Triangle,
                                .pitch = glide(440.0f, 70.0f, 0.4f),
                                .envelope = Envelope{0.01f, 0.1f, 0.8f, 0.12f},
                                .filter = ToneFilter{FilterMode::LowPass, glide(2000.0f, 300.0f, 0.4f), 0.1f},
                                .gain = 0.45f});
    effect.master.peak = 0.75f;
    return effect;
}

Effect needleDownEffect() {
    Effect effect{.seconds = 0.6f};
    effect.tones.push_back(strike(Waveform::Sine, 75.0f, 0.0f, 0.09f, 0.8f));
    effect.tones.push_back(noiseBurst(0.0f, 0.01f, FilterMode::BandPass, 2200.0f, 0.2f, 0.6f, 81));
    const float crackles[] = {0.07f, 0.12f, 0.19f, 0.23f, 0.31f, 0.38f, 0.44f, 0.5f};
    // The loop takes its length from the array, so a new crackle only needs a new time. Adding i
    // to the seed gives each its own noise, here 82 to 89, instead of one repeated click.
    for (std::uint32_t i = 0; i < std::size(crackles); ++i) {
        effect.tones.push_back(noiseBurst(crackles[i], 0.004f, FilterMode::HighPass, 3000.0f, 0.1f, 0.3f, 82 + i));
    }
    // The record coming up to speed.
    effect.tones.push_back(Tone{.start = 0.06f,
                                .gate = 0.35f,
                                .wave = Waveform::Triangle,
                                .pitch = glide(110.0f, 440.0f, 0.3f),
                                .envelope = Envelope{0.08f, 0.1f, 0.8f, 0.12f},
                                .filter = ToneFilter{FilterMode::LowPass, glide(400.0f, 2500.0f, 0.3f), 0.1f},
                                .gain = 0.4f});
    return effect;
}

Effect farmDoorEffect() {
    Effect effect{.seconds = 1.1f};
    // A creak is a low buzz whose pitch wanders, heard through the resonance of the wood.
    effect.tones.push_back(Tone{.gate = 0.65f,
                                .wave = Waveform::Saw,
                                .pitch = glide(68.0f, 104.0f, 0.65f),
                                .envelope = Envelope{0.05f, 0.2f, 0.8f, 0.08f},
                                .vibrato = Lfo{3.1f, 1.5f},
                                .tremolo = Lfo{23.0f, 0.7f},
                                .filter = ToneFilter{FilterMode::BandPass, glide(700.0f, 1100.0f, 0.65f), 0.75f},
                                .gain = 0.9f});
    // The creak is over at 0.65 + 0.08 = 0.73 s, which leaves 50 ms of silence before the slam.
    // Its three layers all start at 0.78 s and must move together to stay one thud.
    effect.tones.push_back(strike(Waveform::Sine, 62.0f, 0.78f, 0.28f, 0.9f));
    Tone slam = noiseBurst(0.78f, 0.12f, FilterMode::LowPass, 900.0f, 0.2f, 0.7f, 91);
    slam.wave = Waveform::PinkNoise;
    effect.tones.push_back(slam);
    effect.tones.push_back(strike(Waveform::Sine, 180.0f, 0.78f, 0.1f, 0.35f));
    return effect;
}

Effect portalEffect() {
    Effect effect{.seconds = 1.4f};
    // The noise swells for 0.6 s, and its band keeps climbing for a full second, past the 0.8 s
    // gate into the release.
    effect.tones.push_back(Tone{.gate = 0.8f,
                                .wave = Waveform::PinkNoise,
                                .envelope = Envelope{0.6f, 0.2f, 0.7f, 0.5f},
                                .filter = ToneFilter{FilterMode::BandPass, glide(250.0f, 3200.0f, 1.0f), 0.65f},
                                .gain = 1.0f,
                                .seed = 101});
    const char* const chord[] = {"A4", "E5", "A5", "C#6"};
    for (int i = 0; i < 4; ++i) {
        const float pitch = hz(chord[i]);
        // Voices enter 60 ms apart, at 0.25, 0.31, 0.37 and 0.43 s. Each begins about a semitone
        // flat and slides up, so the chord settles into tune rather than starting there.
        effect.tones.push_back(Tone{.start = 0.25f + 0.06f * static_cast<float>(i),
                                    .gate = 0.6f,
                                    .wave = Waveform::Sine,
                                    .pitch = glide(pitch * 0.94f, pitch, 0.4f),
                                    .envelope = Envelope{0.3f, 0.2f, 0.7f, 0.4f},
                                    .vibrato = Lfo{6.0f, 0.25f},
                                    .tremolo = Lfo{7.5f, 0.3f},
                                    .gain = 0.2f});
    }
    effect.echo = EchoSettings{0.13f, 0.4f, 0.35f};
    return effect;
}

} // namespace sounds
