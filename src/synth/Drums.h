#pragma once

#include "synth/Song.h"

namespace synth {

/// Bass drum: a sine falling fast from a knock to a low boom.
[[nodiscard]] Patch kickDrum(float depthHz = 48.0f);
/// Snare: a short tonal body under a band of bright noise.
[[nodiscard]] Patch snareDrum();
/// Hi-hat: a tick of high noise; open rings longer.
[[nodiscard]] Patch hiHat(bool open = false);
/// Hand clap: three quick noise bursts and a tail.
[[nodiscard]] Patch clap();
/// Tom or frame drum at the given pitch, falling slightly as it rings.
[[nodiscard]] Patch tomDrum(float pitchHz);
/// Shaker: a soft swish of noise.
[[nodiscard]] Patch shaker();
/// Wood block or rim click at the given pitch.
[[nodiscard]] Patch woodBlock(float pitchHz);

} // namespace synth
