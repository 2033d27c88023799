#pragma once

#include "synth/Song.h"

namespace sounds {

/// Warm detuned-saw pad that swells in and rings out: chords under calm music.
[[nodiscard]] synth::Patch softPad();
/// Breathy "aah" pad: saws through a vowel-like band with a slow vibrato.
[[nodiscard]] synth::Patch choirPad();
/// Bell-like electric piano (a sine with a fading phase-modulated tine).
[[nodiscard]] synth::Patch electricPiano();
/// Plucked string with a bright, quickly darkening attack and a slight upward bend into the note.
[[nodiscard]] synth::Patch koto();
/// Soft wooden mallet: short, round, with a knock on top.
[[nodiscard]] synth::Patch marimba();
/// Breathy flute with a delayed vibrato.
[[nodiscard]] synth::Patch flute();
/// Round sine bass.
[[nodiscard]] synth::Patch subBass();
/// Growling saw bass whose filter snaps shut on every note.
[[nodiscard]] synth::Patch sawBass();
/// Thin square lead with a delayed vibrato.
[[nodiscard]] synth::Patch squareLead();
/// Horn: a saw whose filter opens as it is blown.
[[nodiscard]] synth::Patch horn();
/// Church organ: a few harmonics, steady.
[[nodiscard]] synth::Patch organ();
/// Harpsichord: a narrow pulse plucked and fading.
[[nodiscard]] synth::Patch harpsichord();
/// Gritty power chord voice for heavy riffs (distortion comes from the master drive).
[[nodiscard]] synth::Patch powerGuitar();
/// Bright synth pluck whose filter closes at once: fast arpeggios.
[[nodiscard]] synth::Patch synthPluck();
/// Bowed strings: two detuned saws with vibrato, for a singing lead.
[[nodiscard]] synth::Patch strings();
/// Low bowed drone that barely moves.
[[nodiscard]] synth::Patch drone();

} // namespace sounds
