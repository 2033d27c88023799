#include "scenes/sounds/Instruments.h"
#include "scenes/sounds/Loops.h"
#include "synth/Drums.h"

namespace sounds {

using synth::Song;
using synth::Track;

Song clockSpeedUpLoop() {
    // Sixteenth-note ticks at a racing tempo: a clock whose hands run too fast. The chime climbs a
    // step every beat and starts over at the seam, so the loop never seems to settle.
    Song song{.bpm = 150.0f, .bars = 1};
    song.tracks = {
        Track{synth::woodBlock(2600.0f), "X . x . X . x . X . x . X . x .", 0.55f},
        Track{synth::woodBlock(1750.0f), ". x . x . x . x . x . x . x . x", 0.45f},
        Track{synth::hiHat(), "x x x x x x x x x x x x x x x x", 0.18f},
        Track{marimba(), "C6 G6 . E6 D6 A6 . F6 E6 B6 . G6 G6 D7 . B6", 0.3f},
    };
    song.master.peak = 0.7f;
    return song;
}

} // namespace sounds
