#pragma once

namespace synth {

/// A slow sine wobble: vibrato when it moves pitch, tremolo when it moves level.
struct Lfo {
    float rateHz = 0.0f; ///< Wobbles per second; 0 switches it off.
    float depth = 0.0f;  ///< Vibrato: semitones either way. Tremolo: fraction of level taken away at the dip.
    float delay = 0.0f;  ///< Seconds after note-on before it fades in (over the same time again).

    /// True when it changes anything.
    [[nodiscard]] bool active() const { return rateHz > 0.0f && depth > 0.0f; }
};

} // namespace synth
