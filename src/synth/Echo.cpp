/*
 * Runs a circular delay line whose darkened output is fed back into its input.
 */
#include "synth/Echo.h"

#include "synth/Clip.h"

#include <algorithm>

namespace synth {

// The line holds at least one sample because process reads it unconditionally; feedback stops at
// 0.95 so that repeats die out.
Echo::Echo(const EchoSettings& settings)
    : line_(std::max<std::size_t>(secondsToSamples(settings.delay), 1), 0.0f),
      feedback_(std::clamp(settings.feedback, 0.0f, 0.95f)), mix_(settings.mix), darkening_(settings.tone) {}

float Echo::process(float in) {
    const float repeat = darkening_.process(line_[position_]);
    line_[position_] = in + repeat * feedback_;
    if (++position_ == line_.size()) {
        position_ = 0;
    }
    return repeat * mix_;
}

} // namespace synth
