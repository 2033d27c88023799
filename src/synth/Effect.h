#pragma once
#include "synth/Clip.h"
#include "synth/Echo.h"
#include "synth/Master.h"
#include "synth/Tone.h"

#include <vector>

namespace synth {

/// A one-shot sound: tones placed in time, an optional echo, the master stage.
struct Effect {
    float seconds = 0.5f;      ///< Length of the clip; tones are cut here, with a short fade.
    std::vector<Tone> tones{}; ///< The layers, each at its own start time.
    EchoSettings echo{};       ///< Echo over the whole mix.
    MasterSettings master{};   ///< Final level.
};

/// Renders the effect.
[[nodiscard]] Clip renderEffect(const Effect& effect);

/// The length in seconds of the clip renderEffect makes, to the sample, without rendering it.
[[nodiscard]] float effectSeconds(const Effect& effect);

} // namespace synth
