/*
 * Evaluates a move between two values in two ways: at() computes any moment directly, while
 * GlideStepper works out one factor or increment up front and applies it on each next(). Both
 * follow the exponential curve only when both ends are positive and go linear otherwise.
 */
#include "synth/Glide.h"

#include "synth/Clip.h"

#include <algorithm>
#include <cmath>

namespace synth {

float Glide::at(float t) const {
    // Catching a zero time here also keeps the division below from dividing by zero.
    if (time <= 0.0f || t >= time) {
        return to;
    }
    const float x = std::max(t, 0.0f) / time;
    if (curve == GlideCurve::Exponential && from > 0.0f && to > 0.0f) {
        // Halfway from 100 to 400 this gives 100 * 4^0.5 = 200, where the linear line gives 250.
        return from * std::pow(to / from, x);
    }
    return from + (to - from) * x;
}

Glide Glide::steady(float value) { return Glide{value, value, 0.0f, GlideCurve::Exponential}; }

Glide Glide::scaled(float factor) const { return Glide{from * factor, to * factor, time, curve}; }

GlideStepper::GlideStepper(const Glide& glide)
    : value_(glide.from), step_(0.0f), to_(glide.to),
      samplesLeft_(static_cast<std::int64_t>(secondsToSamples(glide.time))),
      exponential_(glide.curve == GlideCurve::Exponential && glide.from > 0.0f && glide.to > 0.0f) {
    if (samplesLeft_ <= 0) {
        value_ = glide.to;
        return;
    }
    const auto n = static_cast<double>(samplesLeft_);
    step_ = exponential_ ? static_cast<float>(std::pow(static_cast<double>(glide.to) / glide.from, 1.0 / n))
                         : static_cast<float>((static_cast<double>(glide.to) - glide.from) / n);
}

float GlideStepper::next() {
    const float current = value_;
    if (samplesLeft_ > 0) {
        value_ = exponential_ ? value_ * step_ : value_ + step_;
        // Landing on to_ itself drops the rounding error built up over the repeated steps.
        if (--samplesLeft_ == 0) {
            value_ = to_;
        }
    }
    return current;
}

} // namespace synth
