#include "synth/Effect.h"

namespace synth {
namespace {

/// Long enough to hide the cut at the end, short enough not to be heard as a fade.
constexpr float kEndFadeSeconds = 0.006f;

std::size_t samplesOf(const Effect& effect) { return secondsToSamples(effect.seconds); }

} // namespace

Clip renderEffect(const Effect& effect) {
    Clip clip;
    clip.samples.assign(samplesOf(effect), 0.0f);
    for (const Tone& tone : effect.tones) {
        addTone(tone, clip.samples, secondsToSamples(tone.start), false);
    }
    addEchoes(clip.samples, clip.samples, effect.echo, false);
    master(clip.samples, effect.master);
    fadeEdges(clip.samples, 0.0f, kEndFadeSeconds);
    return clip;
}

float effectSeconds(const Effect& effect) { return samplesToSeconds(samplesOf(effect)); }

} // namespace synth
