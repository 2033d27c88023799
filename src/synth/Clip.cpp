/*
 * Converts between sample counts and seconds, and turns float clips into 16-bit samples.
 */
#include "synth/Clip.h"

#include <algorithm>
#include <cmath>

namespace synth {

float Clip::seconds() const { return samplesToSeconds(samples.size(), sampleRate); }

float samplesToSeconds(std::size_t count, int sampleRate) {
    return sampleRate > 0 ? static_cast<float>(count) / static_cast<float>(sampleRate) : 0.0f;
}

std::size_t secondsToSamples(float seconds) {
    // Written as a negated comparison so that NaN also gives 0, as zero and negative lengths do.
    if (!(seconds > 0.0f)) {
        return 0;
    }
    return static_cast<std::size_t>(std::lround(seconds * static_cast<float>(kSampleRate)));
}

std::vector<std::int16_t> toPcm16(const Clip& clip) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(clip.samples.size());
    for (const float sample : clip.samples) {
        const float clamped = std::clamp(sample, -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends in range: 1 becomes 32767 and -1 becomes -32767.
        pcm.push_back(static_cast<std::int16_t>(std::lround(clamped * 32767.0f)));
    }
    return pcm;
}

} // namespace synth
