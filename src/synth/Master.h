#pragma once
#include "synth/Echo.h"

#include <span>

namespace synth {

/// The last stage of every clip: drive into the soft clipper, then scale so the loudest sample hits the peak.
struct MasterSettings {
    float drive = 1.2f; ///< Gain into the soft clipper after the mix is scaled to unit peak; above 1 squashes.
    float peak = 0.89f; ///< Level of the loudest sample of the finished clip (about -1 dBFS).
};

/// Applies the master stage in place.
void master(std::span<float> samples, const MasterSettings& settings);

/// Adds the echo's repeats of source into out (they may be the same buffer). A one-shot's repeats are cut at
/// its end. A loop is echoed as if it had been playing for ever: a first silent pass fills the delay line with
/// the loop's own end, so the repeats ring on across the seam.
void addEchoes(std::span<const float> source, std::span<float> out, const EchoSettings& echo, bool looped);

/// Fades the first and last seconds of a one-shot linearly, so it neither starts nor stops with a click.
void fadeEdges(std::span<float> samples, float fadeInSeconds, float fadeOutSeconds);

} // namespace synth
