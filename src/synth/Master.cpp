/*
 * Finishes rendered audio: levelling and saturating a whole mix, adding delayed repeats, and
 * ramping the ends to silence.
 */
#include "synth/Master.h"

#include "synth/Clip.h"
#include "synth/SoftClip.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

float peakOf(std::span<const float> samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void scale(std::span<float> samples, float factor) {
    for (float& sample : samples) {
        sample *= factor;
    }
}

} // namespace

void master(std::span<float> samples, const MasterSettings& settings) {
    const float rawPeak = peakOf(samples);
    // Silence has no peak to scale by, so it is left as it is instead of dividing by zero.
    if (rawPeak <= 0.0f) {
        return;
    }
    const float drive = settings.drive / rawPeak;
    for (float& sample : samples) {
        sample = softClip(sample * drive);
    }
    // Clipping moves the peak, so it is measured again: at a drive of 1.2 the loudest sample
    // leaves softClip at about 0.854 and is then scaled to settings.peak.
    scale(samples, settings.peak / peakOf(samples));
}

void addEchoes(std::span<const float> source, std::span<float> out, const EchoSettings& echo, bool looped) {
    if (!echo.active() || source.size() != out.size()) {
        return;
    }
    Echo line(echo);
    // The repeats returned by this pass are dropped; it only matters for the state it leaves in
    // line.
    if (looped) {
        for (const float sample : source) {
            line.process(sample);
        }
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        // Each slot is read before it is written and later slots are still untouched, which is
        // what lets source and out share a buffer.
        const float dry = source[i];
        out[i] += line.process(dry);
    }
}

void fadeEdges(std::span<float> samples, float fadeInSeconds, float fadeOutSeconds) {
    const std::size_t fadeIn = std::min(secondsToSamples(fadeInSeconds), samples.size());
    for (std::size_t i = 0; i < fadeIn; ++i) {
        samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    }
    const std::size_t fadeOut = std::min(secondsToSamples(fadeOutSeconds), samples.size());
    for (std::size_t i = 0; i < fadeOut; ++i) {
        // Counts back from the end: with a fadeOut of 4 the last four samples are scaled by 0.75,
        // 0.5, 0.25 and 0.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    }
}

} // namespace synth
