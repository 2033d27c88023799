#pragma once

namespace synth {

/// Attack-decay-sustain-release envelope, times in seconds. The attack rises in a straight line; decay and
/// release fall on a quadratic curve, which sounds close to the natural exponential but reaches its target.
struct Envelope {
    float attack = 0.005f; ///< Seconds from silence to full level.
    float decay = 0.1f;    ///< Seconds from full level down to the sustain level.
    float sustain = 0.7f;  ///< Level held while the note is held, 0 to 1.
    float release = 0.1f;  ///< Seconds from the level at note-off down to silence.

    /// The level at time t after note-on, for a note held (gated) for gate seconds.
    [[nodiscard]] float level(float t, float gate) const {
        if (t < gate) {
            return heldLevel(t);
        }
        const float intoRelease = t - gate;
        return intoRelease >= release ? 0.0f : heldLevel(gate) * fall(intoRelease / release);
    }
    /// The level while held, ignoring release: what level() gives for any t before the gate ends.
    [[nodiscard]] float heldLevel(float t) const {
        if (t < attack) {
            return t <= 0.0f ? 0.0f : t / attack;
        }
        const float intoDecay = t - attack;
        return intoDecay < decay ? sustain + (1.0f - sustain) * fall(intoDecay / decay) : sustain;
    }
    /// Seconds from note-on to silence for a note held for gate seconds.
    [[nodiscard]] float length(float gate) const;

private:
    /// A fall from 1 to 0 over x in [0, 1], steep at first. (Inline: it runs for every sample of every voice.)
    static float fall(float x) {
        const float rest = 1.0f - (x < 0.0f ? 0.0f : x > 1.0f ? 1.0f : x);
        return rest * rest;
    }
};

} // namespace synth
