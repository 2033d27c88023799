/*
 * Synthesises one tone and adds it to what the buffers already hold. addTone builds a ToneVoice
 * and pulls samples from next(), each going through pitch, phase modulation, oscillator, filter,
 * envelope and tremolo in that order. Vibrato and cutoff sweeps are refreshed once per control
 * period, the rest on each sample.
 */
#include "synth/Tone.h"

#include "synth/Clip.h"
#include "synth/FastSine.h"

#include <cmath>

namespace synth {
namespace {

constexpr float kSampleSeconds = 1.0f / static_cast<float>(kSampleRate);
/// Slow controls (filter sweeps, vibrato) are updated this often: often enough to sound smooth, rare enough
/// to be cheap.
constexpr std::size_t kControlSamples = 16;
constexpr float kControlSeconds = static_cast<float>(kControlSamples) * kSampleSeconds;

/// Keeps a phase counted in cycles within [0, 1).
float wrapCycle(float cycles) { return cycles >= 1.0f ? cycles - 1.0f : cycles; }

/// Fade-in weight of a delayed wobble at time t.
float wobbleWeight(const Lfo& lfo, float t) {
    // With a delay of 0.5 the weight is 0 up to 0.5 s, 0.5 at 0.75 s and 1 from 1 s on. A zero
    // delay returns here, before the division.
    if (lfo.delay <= 0.0f || t >= 2.0f * lfo.delay) {
        return 1.0f;
    }
    return t <= lfo.delay ? 0.0f : (t - lfo.delay) / lfo.delay;
}

/// Everything that changes sample by sample while a tone sounds.
class ToneVoice {
public:
    // Multiplying by fmFade_ once per sample brings the modulation depth to 1/e after fm.decay
    // seconds; a factor of 1 holds it. A vibrato depth of 1 semitone swings the frequency factor
    // between about 0.942 and 1.058.
    explicit ToneVoice(const Tone& tone)
        : tone_(tone), oscillator_(tone.wave, tone.pulseWidth, tone.seed), pitch_(tone.pitch),
          filter_(tone.filter.mode, tone.filter.cutoff.at(0.0f), tone.filter.resonance), fmIndex_(tone.fm.index),
          fmFade_(tone.fm.decay > 0.0f ? std::exp(-kSampleSeconds / tone.fm.decay) : 1.0f),
          tremoloStep_(tone.tremolo.rateHz * kSampleSeconds),
          // Semitones to a frequency ratio, linearised: a wobble of a few semitones barely notices the error.
          vibratoScale_(tone.vibrato.depth * 0.05776f) {}

    // Call with index rising by one from 0: pitch, phases and filter advance once per call, while
    // envelope and controls are computed from index, so a skipped index would pull them apart.
    float next(std::size_t index) {
        const float t = static_cast<float>(index) * kSampleSeconds;
        if (index % kControlSamples == 0) {
            updateControls(t);
        }
        const float frequency = pitch_.next() * vibratoFactor_;
        float phaseOffset = 0.0f;
        // Once the depth has faded this far the modulator stops, which saves a sine per sample for
        // the rest of the tone.
        if (fmIndex_ > 1e-4f) {
            phaseOffset = fmIndex_ * sineOfCycles(modulatorPhase_);
            modulatorPhase_ = wrapCycle(modulatorPhase_ + frequency * tone_.fm.ratio * kSampleSeconds);
            fmIndex_ *= fmFade_;
        }
        float sample = oscillator_.next(frequency, phaseOffset);
        if (tone_.filter.mode != FilterMode::Off) {
            sample = filter_.process(sample);
        }
        float level = tone_.envelope.level(t, tone_.gate) * tone_.gain;
        if (tone_.tremolo.active()) {
            // The quarter-cycle shift starts the sine at 1, so dip starts at 0 and reaches 1 half
            // a cycle later. With a depth of 0.4 the level then swings between full and 0.6.
            const float dip = 0.5f * (1.0f - sineOfCycles(tremoloPhase_ + 0.25f));
            level *= 1.0f - tone_.tremolo.depth * wobbleWeight(tone_.tremolo, t) * dip;
            tremoloPhase_ = wrapCycle(tremoloPhase_ + tremoloStep_);
        }
        return sample * level;
    }

private:
    /// Moves the slow controls on by one control period.
    void updateControls(float t) {
        const Glide& cutoff = tone_.filter.cutoff;
        // The extra control period lets one update fall at or after the end of the sweep, where
        // at() returns the exact target; later updates would change nothing.
        if (tone_.filter.mode != FilterMode::Off && cutoff.time > 0.0f && t <= cutoff.time + kControlSeconds) {
            filter_.setCutoff(cutoff.at(t));
        }
        if (tone_.vibrato.active()) {
            const float cycles = tone_.vibrato.rateHz * t;
            vibratoFactor_ = 1.0f + vibratoScale_ * wobbleWeight(tone_.vibrato, t) * sineOfCycles(cycles);
        }
    }

    // Held by reference, so the tone must outlive the voice.
    const Tone& tone_;
    Oscillator oscillator_;
    GlideStepper pitch_;
    StateVariableFilter filter_;
    float fmIndex_;
    float fmFade_;
    float modulatorPhase_ = 0.0f;
    float tremoloStep_;
    float vibratoScale_;
    float vibratoFactor_ = 1.0f;
    float tremoloPhase_ = 0.0f;
};

} // namespace

void addTone(const Tone& tone, std::span<float> out, std::size_t at, bool wrap) {
    // An empty send never matches a non-empty out in size, so only the dry buffer is written.
    addTone(tone, Buses{out, {}, 0.0f}, at, wrap);
}

void addTone(const Tone& tone, const Buses& buses, std::size_t at, bool wrap) {
    const std::span<float> out = buses.dry;
    // The empty test also protects the modulo below from a zero divisor.
    if (out.empty() || (!wrap && at >= out.size())) {
        return;
    }
    // Equal sizes let one position index both buffers; a send of another size is ignored.
    const bool sends = buses.send.size() == out.size();
    const std::size_t count = secondsToSamples(tone.length());
    ToneVoice voice(tone);
    // In a loop of 1000 samples a tone placed at 1010 starts at 10. Without wrap, at is already
    // below the size and stays unchanged.
    std::size_t position = at % out.size();
    for (std::size_t i = 0; i < count; ++i) {
        const float sample = voice.next(i);
        out[position] += sample;
        if (sends) {
            buses.send[position] += sample * buses.sendLevel;
        }
        if (++position == out.size()) {
            if (!wrap) {
                return;
            }
            // A tone longer than the loop goes round again and adds onto its own earlier samples.
            position = 0;
        }
    }
}

} // namespace synth
