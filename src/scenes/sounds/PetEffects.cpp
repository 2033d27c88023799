/*
 * Builds five creature clips by layering tones on a short timeline. Three local helpers make the
 * repeated sounds: two append a pair of tones to the effect they are given, and one returns a
 * single tone for the caller to add. The public functions place these events in time, add the
 * sustained layers and return the finished effect. Start times count from the beginning of the
 * clip, and seeds are passed down or counted up so that each noise layer within a clip gets its
 * own.
 */
#include "scenes/sounds/EffectKit.h"
#include "scenes/sounds/Effects.h"

namespace sounds {
namespace {

using kit::glide;
using kit::noiseBurst;
using kit::strike;
using synth::Effect;
using synth::Envelope;
using synth::FilterMode;
using synth::Glide;
using synth::GlideCurve;
using synth::Lfo;
using synth::Tone;
using synth::ToneFilter;
using synth::Waveform;

/// A bark: a voiced buzz that jumps up and falls, shaped by the throat, with breath on it.
void addBark(Effect& effect, float start, float pitch, std::uint32_t seed) {
    // The pitch falls from 1.35 to 0.8 times the given value, so 330 gives about 446 down to 264
    // Hz. Gate plus release is 0.12 s, the length of both glides, so the bark ends just as they
    // arrive.
    effect.tones.push_back(Tone{.start = start,
                                .gate = 0.06f,
                                .wave = Waveform::Saw,
                                .pitch = Glide{pitch * 1.35f, pitch * 0.8f, 0.12f, GlideCurve::Exponential},
                                .envelope = Envelope{0.006f, 0.05f, 0.7f, 0.06f},
                                .filter = ToneFilter{FilterMode::BandPass, glide(1500.0f, 800.0f, 0.12f), 0.5f},
                                .gain = 0.9f});
    effect.tones.push_back(noiseBurst(start, 0.08f, FilterMode::BandPass, 1200.0f, 0.3f, 0.35f, seed));
}

/// A hoof on hard ground: a hollow knock and a scrape.
void addHoof(Effect& effect, float start, float pitch, std::uint32_t seed) {
    // strike() gives a steady pitch, replaced on the next line by a fast drop, for example 416 to
    // 320 Hz in 15 ms. The knock must be changed before it is pushed, since the effect keeps a
    // copy.
    Tone knock = strike(Waveform::Sine, pitch, start, 0.05f, 0.7f);
    knock.pitch = glide(pitch * 1.3f, pitch, 0.015f);
    effect.tones.push_back(knock);
    effect.tones.push_back(noiseBurst(start, 0.025f, FilterMode::BandPass, 2400.0f, 0.3f, 0.3f, seed));
}

/// A sword cut: noise swept through a narrowing band.
Tone swish(float start, float fromHz, float toHz, std::uint32_t seed) {
    // The caller picks the direction: a higher second frequency makes a rising cut, a lower one a
    // falling cut. The sweep of 0.12 s slightly outlasts the tone's 0.06 + 0.05 s, so the band is
    // still moving when the sound ends.
    return Tone{.start = start,
                .gate = 0.06f,
                .wave = Waveform::WhiteNoise,
                .envelope = Envelope{0.04f, 0.05f, 0.3f, 0.05f},
                .filter = ToneFilter{FilterMode::BandPass, glide(fromHz, toHz, 0.12f), 0.55f},
                .gain = 0.8f,
                .seed = seed};
}

} // namespace

Effect cerberusEffect() {
    Effect effect{.seconds = 1.2f};
    // The growl lies under all three barks, ending at 0.9 + 0.2 = 1.1 s. Its 26-per-second tremolo
    // is fast enough to be heard as roughness and not as separate pulses.
    effect.tones.push_back(Tone{.gate = 0.9f,
                                .wave = Waveform::Saw,
                                .pitch = Glide::steady(72.0f),
                                .envelope = Envelope{0.08f, 0.2f, 0.8f, 0.2f},
                                .vibrato = Lfo{2.0f, 0.5f},
                                .tremolo = Lfo{26.0f, 0.8f},
                                .filter = ToneFilter{FilterMode::LowPass, Glide::steady(550.0f), 0.3f},
                                .gain = 0.45f});
    // One bark for each head, each its own voice.
    addBark(effect, 0.05f, 330.0f, 501);
    addBark(effect, 0.28f, 270.0f, 502);
    addBark(effect, 0.5f, 390.0f, 503);
    return effect;
}

Effect dullahanEffect() {
    Effect effect{.seconds = 1.4f};
    const float gallops[] = {0.0f, 0.42f, 0.84f};
    std::uint32_t seed = 601;
    for (const float bar : gallops) {
        // Three hoofs 0.08 s apart, then a pause until the next bar 0.42 s after the last, give
        // the gallop its limp. The running seed gives the nine scrapes the values 601 to 609.
        addHoof(effect, bar, 320.0f, seed++);
        addHoof(effect, bar + 0.08f, 270.0f, seed++);
        addHoof(effect, bar + 0.16f, 300.0f, seed++);
    }
    const Envelope wail{0.2f, 0.2f, 0.8f, 0.3f};
    // The rider's wail rises and sinks; a slow flutter keeps it from sounding like a plain whistle.
    effect.tones.push_back(Tone{.start = 0.15f,
                                .gate = 0.45f,
                                .wave = Waveform::Sine,
                                .pitch = glide(360.0f, 700.0f, 0.45f),
                                .envelope = wail,
                                .vibrato = Lfo{5.5f, 0.5f},
                                .tremolo = Lfo{3.0f, 0.4f},
                                .gain = 0.35f});
    // Takes over at 700 Hz, where the first half stopped. Its 0.2 s attack runs from 0.7 to 0.9 s,
    // the end of the first half's release, so the two crossfade into one long wail.
    effect.tones.push_back(Tone{.start = 0.7f,
                                .gate = 0.35f,
                                .wave = Waveform::Sine,
                                .pitch = glide(700.0f, 250.0f, 0.6f),
                                .envelope = wail,
                                .vibrato = Lfo{5.5f, 0.6f},
                                .tremolo = Lfo{3.0f, 0.4f},
                                .gain = 0.35f});
    return effect;
}

Effect ratsEffect() {
    Effect effect{.seconds = 1.0f};
    const float squeaks[][2] = {
        {0.02f, 2600.0f}, {0.19f, 3100.0f}, {0.33f, 2400.0f}, {0.52f, 3400.0f}, {0.66f, 2800.0f}};
    for (const auto& [start, pitch] : squeaks) {
        // Each squeak slides up to its listed pitch during the 0.05 s gate, for example 2080 to
        // 2600 Hz.
        effect.tones.push_back(Tone{.start = start,
                                    .gate = 0.05f,
                                    .wave = Waveform::Sine,
                                    .pitch = glide(pitch * 0.8f, pitch, 0.05f),
                                    .envelope = Envelope{0.008f, 0.03f, 0.7f, 0.03f},
                                    .vibrato = Lfo{38.0f, 1.0f},
                                    .gain = 0.4f});
    }
    // Claws on stone: many tiny ticks.
    for (std::uint32_t i = 0; i < 16; ++i) {
        // The last term shifts the ticks by 0, 2, 4, 1, 3 times 6 ms in turn, so they sound uneven
        // yet stay the same on every call. The first three start at 0.01, 0.077 and 0.144 s. The
        // largest shift, 24 ms, is below the 55 ms spacing, so ticks never change order.
        const float start = 0.01f + 0.055f * static_cast<float>(i) + ((i * 7) % 5) * 0.006f;
        effect.tones.push_back(noiseBurst(start, 0.008f, FilterMode::HighPass, 4500.0f, 0.2f, 0.3f, 701 + i));
    }
    return effect;
}

Effect ravensEffect() {
    Effect effect{.seconds = 1.3f};
    const float caws[][2] = {{0.0f, 560.0f}, {0.38f, 470.0f}};
    std::uint32_t seed = 801;
    for (const auto& [start, pitch] : caws) {
        // A harsh "kraa": a buzzy voice, rasped by a fast wobble, through a nasal band.
        effect.tones.push_back(Tone{.start = start,
                                    .gate = 0.18f,
                                    .wave = Waveform::Saw,
                                    .pitch = glide(pitch, pitch * 0.78f, 0.25f),
                                    .envelope = Envelope{0.015f, 0.05f, 0.8f, 0.07f},
                                    .tremolo = Lfo{32.0f, 0.6f},
                                    .filter = ToneFilter{FilterMode::BandPass, Glide::steady(1500.0f), 0.6f},
                                    .gain = 0.9f});
        // The breath uses seeds 801 and 802; the same counter then runs on through the wing beats,
        // which get 803 to 805.
        effect.tones.push_back(noiseBurst(start, 0.2f, FilterMode::BandPass, 1800.0f, 0.4f, 0.25f, seed++));
    }
    for (const float flap : {0.78f, 0.92f, 1.06f}) {
        Tone wing = noiseBurst(flap, 0.09f, FilterMode::LowPass, 700.0f, 0.2f, 0.7f, seed++);
        wing.wave = Waveform::PinkNoise;
        // Softens the near-instant attack that noiseBurst() takes from strike(); with it a wing
        // beat would sound like a hit instead of a push of air.
        wing.envelope.attack = 0.03f;
        effect.tones.push_back(wing);
    }
    return effect;
}

Effect samuraiEffect() {
    Effect effect{.seconds = 0.8f};
    // The first cut sweeps upward and the second downward, like a stroke and its return. The
    // second is over by 0.28 s, leaving a short silence before the blow at 0.34 s.
    effect.tones.push_back(swish(0.0f, 700.0f, 3200.0f, 901));
    effect.tones.push_back(swish(0.17f, 3400.0f, 900.0f, 902));
    // The strike lands: a body blow and a sharp crack.
    effect.tones.push_back(Tone{.start = 0.34f,
                                .gate = 0.01f,
                                .wave = Waveform::Sine,
                                .pitch = glide(180.0f, 60.0f, 0.12f),
                                .envelope = Envelope{0.001f, 0.25f, 0.0f, 0.04f},
                                .gain = 1.0f});
    effect.tones.push_back(noiseBurst(0.34f, 0.07f, FilterMode::BandPass, 2600.0f, 0.2f, 0.7f, 903));
    Tone taiko = strike(Waveform::Sine, 95.0f, 0.5f, 0.28f, 0.6f);
    // Overrides the 95 Hz passed to strike(), so only this glide decides the drum's pitch. The
    // drum ends at 0.5 + 0.28 + 0.02 = 0.8 s, exactly the clip length; a later start or longer
    // decay needs a longer clip.
    taiko.pitch = glide(130.0f, 90.0f, 0.1f);
    effect.tones.push_back(taiko);
    return effect;
}

} // namespace sounds
