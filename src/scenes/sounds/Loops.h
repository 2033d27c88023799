#pragma once

#include "synth/Song.h"

// The recipes of the looping effects, one function per clip: a source plays each for as long as what
// it accompanies lasts, so each is a seamless loop. They are reached through the clip catalogue.
namespace sounds {

[[nodiscard]] synth::Song clockSpeedUpLoop(); ///< A clock's speed-up: hurried tick-tock over a climbing chime.
[[nodiscard]] synth::Song typingLoop();       ///< A guide's text being typed: soft, uneven key clicks.

} // namespace sounds
