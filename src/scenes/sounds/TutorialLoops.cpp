#include "scenes/sounds/Loops.h"
#include "synth/Drums.h"

namespace sounds {

using synth::Song;
using synth::Track;

Song typingLoop() {
    // Light keys under a guide's words: uneven clicks, so that it sounds typed and not ticked, and
    // quiet, since it plays under the music for as long as a text takes.
    Song song{.bpm = 120.0f, .bars = 1};
    song.tracks = {
        Track{synth::woodBlock(3200.0f), "x . x x . x . x x . x . . x x .", 0.35f},
        Track{synth::woodBlock(2400.0f), ". x . . x . x . . x . x x . . x", 0.25f},
    };
    song.master.peak = 0.5f;
    return song;
}

} // namespace sounds
