/*
 * Implements one-pole and state-variable filters that work sample by sample at the fixed synthesis
 * rate. Setting a cutoff recomputes only coefficients, so the running state carries on through a
 * sweep.
 */
#include "synth/Filter.h"

#include "synth/Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

/// Keeps a cutoff inside the range where the filters behave.
float safeCutoff(float cutoffHz) { return std::clamp(cutoffHz, 10.0f, 0.45f * static_cast<float>(kSampleRate)); }

} // namespace

OnePoleLowPass::OnePoleLowPass(float cutoffHz) { setCutoff(cutoffHz); }

void OnePoleLowPass::setCutoff(float cutoffHz) {
    // A 3500 Hz corner gives an omega of about 0.997 and a coefficient of about 0.63: each sample
    // closes 63% of the gap to the input.
    const float omega = 2.0f * std::numbers::pi_v<float> * safeCutoff(cutoffHz) / static_cast<float>(kSampleRate);
    coefficient_ = 1.0f - std::exp(-omega);
}

float OnePoleLowPass::process(float in) {
    state_ += coefficient_ * (in - state_);
    return state_;
}

OnePoleHighPass::OnePoleHighPass(float cutoffHz) : lows_(cutoffHz) {}

float OnePoleHighPass::process(float in) { return in - lows_.process(in); }

// Damping runs from 2 at resonance 0 to 0.04 at 1, never reaching zero. It must be set before
// setCutoff, which uses it.
StateVariableFilter::StateVariableFilter(FilterMode mode, float cutoffHz, float resonance)
    : mode_(mode), damping_(2.0f - 1.96f * std::clamp(resonance, 0.0f, 1.0f)) {
    setCutoff(cutoffHz);
}

void StateVariableFilter::setCutoff(float cutoffHz) {
    // The clamp to 0.45 of the sample rate keeps the tangent's argument below a quarter turn,
    // where it would blow up.
    g_ = std::tan(std::numbers::pi_v<float> * safeCutoff(cutoffHz) / static_cast<float>(kSampleRate));
    a1_ = 1.0f / (1.0f + g_ * (g_ + damping_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

float StateVariableFilter::process(float in) {
    const float v3 = in - ic2_;
    const float band = a1_ * ic1_ + a2_ * v3;
    const float low = ic2_ + a2_ * ic1_ + a3_ * v3;
    // Both integrator states advance only after band and low have been computed from the old ones.
    ic1_ = 2.0f * band - ic1_;
    ic2_ = 2.0f * low - ic2_;
    switch (mode_) {
    case FilterMode::LowPass:
        return low;
    case FilterMode::HighPass:
        return in - damping_ * band - low;
    case FilterMode::BandPass:
        // Scaled to unit gain at the centre, so raising the resonance narrows the band instead of boosting it.
        return damping_ * band;
    case FilterMode::Off:
        break;
    }
    return in;
}

} // namespace synth
