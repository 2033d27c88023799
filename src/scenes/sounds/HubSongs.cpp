/*
 * Writes four looping pieces as data: tempo and length, a list of tracks pairing an instrument
 * patch or a drum with a text pattern, then an echo and a master drive. In the patterns a colon
 * gives a length in steps, a dot is a rest and a plus stacks notes into a chord. Patterns shorter
 * than the song are written in lengths that divide its total steps evenly. Echo times are derived
 * from song.beatSeconds(), so the tempo must be set before them.
 */
#include "scenes/sounds/Instruments.h"
#include "scenes/sounds/Songs.h"
#include "synth/Drums.h"

namespace sounds {

using synth::EchoSettings;
using synth::Song;
using synth::Track;

// Eight bars of 8 steps make 64. The pad, piano and bass cover 32 steps, so they fit twice under
// the 64-step flute melody. The bass completes the pad: A2 under C4+E4+G4 makes an A minor
// seventh.
Song zizeHomeSong() {
    Song song{.bpm = 88.0f, .stepsPerBeat = 2, .bars = 8};
    song.tracks = {
        // Rootless voicings: the bass has the roots, and three voices cost less than four.
        Track{softPad(), "C4+E4+G4:8 A3+C4+E4:8 E4+G4+B4:8 B3+D4+E4:8", 0.5f},
        Track{electricPiano(),
              "A4 E5? C5 G5? E5 C5? A4:2 | F4 C5? A4 E5? C5 A4? F4:2 | "
              "C5 G5? E5 B5? G5 E5? C5:2 | G4 D5? B4 E5? D5 B4? G4:2",
              0.45f, 0, 0.45f},
        Track{subBass(), "A2:4 . A2 E2:2 | F2:4 . F2 C3:2 | C3:4 . C3 G2:2 | G2:4 . G2 D3:2", 0.45f},
        Track{flute(),
              "E5:3 D5 C5:2 A4:2 | C5:6 .:2 | G5:3 E5 D5:2 C5:2 | D5:8 | "
              "E5:3 D5 C5:2 E5:2 | A5:6 G5:2 | G5:2 E5:2 D5:2 B4:2 | B4:4 D5:4",
              0.55f, 0, 0.35f},
        Track{synth::shaker(), ". o . o . o . o", 1.6f},
        Track{synth::kickDrum(55.0f), "x .:7", 0.45f},
        Track{synth::woodBlock(900.0f), ".:4 o .:3", 0.9f},
    };
    // Three quarters of a beat: at 88 bpm a beat is about 0.68 s, so repeats come after about 0.51
    // s and land between the eighth-note steps.
    song.echo = EchoSettings{song.beatSeconds() * 0.75f, 0.38f, 0.6f, 2800.0f};
    song.master.drive = 1.0f;
    return song;
}

// The pad plays bare fifths with no thirds, so the harmony stays neither major nor minor. Koto and
// flute use only A, Bb, D, E and F; a note from outside these five would break the mode.
Song japanHubSong() {
    Song song{.bpm = 76.0f, .stepsPerBeat = 2, .bars = 8};
    song.tracks = {
        Track{softPad(), "A2+E3:16 D3+A3:8 E3+B3:8", 0.4f},
        Track{koto(),
              "A3 E4 A4 Bb4 A4 E4 D4 E4 | A3 E4 A4 Bb4 D5 Bb4 A4 E4 | "
              "D4 A4 Bb4 D5 F5 D5 Bb4 A4 | E4 Bb4 A4 E4 F4 E4 D4 E4?",
              0.5f, 0, 0.4f},
        Track{flute(),
              ".:4 E5:3 F5 | E5:4 D5:2 Bb4:2 | A4:6 .:2 | .:8 | "
              ".:2 A5:3 Bb5 A5:2 | F5:4 E5:4 | D5:3 E5 F5:2 E5:2 | E5:6 .:2",
              0.6f, 0, 0.5f},
        Track{synth::tomDrum(70.0f), "X .:5 o .", 0.5f},
        Track{synth::woodBlock(1250.0f), "x .:4 o .:2", 0.6f},
    };
    song.echo = EchoSettings{song.beatSeconds(), 0.42f, 0.6f, 2500.0f};
    song.master.drive = 1.0f;
    return song;
}

// Three beats of two steps give 6 steps a bar and 48 in all. The drone is one note of exactly 48
// steps, so changing the bar count means changing its length too. The closing A major chord, with
// its C#, leads back to D minor at the repeat.
Song valhallaHubSong() {
    Song song{.bpm = 84.0f, .beatsPerBar = 3, .stepsPerBeat = 2, .bars = 8};
    song.tracks = {
        Track{drone(), "D2+A2:48", 0.6f},
        Track{choirPad(), "D4+F4+A4:6 C4+E4+G4:6 Bb3+D4+F4:6 C4+E4+G4:6 D4+F4+A4:6 C4+E4+G4:6 Bb3+D4+F4:6 A3+C#4+E4:6",
              0.45f, 0, 0.3f},
        Track{horn(), "A4:4 D5:2 | E5:4 C5:2 | D5:3 C5 Bb4:2 | C5:6 | A4:4 F5:2 | E5:3 D5 C5:2 | D5:4 F5:2 | E5:6",
              0.55f, 0, 0.35f},
        Track{synth::tomDrum(78.0f), "X .:3 o .", 0.6f},
    };
    song.echo = EchoSettings{song.beatSeconds() * 1.5f, 0.45f, 0.55f, 2000.0f};
    song.master.drive = 1.1f;
    return song;
}

Song farmSong() {
    Song song{.bpm = 112.0f, .stepsPerBeat = 2, .bars = 8, .swing = 0.3f};
    // Each chord string fills one 8-step bar and ends in a space, which keeps the tokens apart
    // when the strings are joined below. The chords fall on the off-beats, between the bass notes.
    const std::string chordG = ". G3+B3+D4 . G3+B3+D4 . G3+B3+D4 . G3+B3+D4 ";
    const std::string chordC = ". G3+C4+E4 . G3+C4+E4 . G3+C4+E4 . G3+C4+E4 ";
    const std::string chordD = ". F#3+A3+D4 . F#3+A3+D4 . F#3+A3+D4 . F#3+A3+D4 ";
    song.tracks = {
        Track{subBass(), "G2:2 D3:2 G2:2 D3:2 | C3:2 G2:2 C3:2 G2:2 | D3:2 A2:2 D3:2 A2:2 | G2:2 D3:2 G2:2 B2:2",
              0.45f},
        Track{marimba(), chordG + chordC + chordD + chordG, 0.35f},
        Track{flute(),
              "D5 E5 D5 B4 G4:2 B4 D5 | E5:2 G5:2 E5 D5 C5:2 | D5 E5 F#5 A5 F#5:2 D5:2 | B4:2 D5:2 G5:4 | "
              "B5:2 A5 G5 D5:2 B4:2 | C5 E5 G5 E5 C6:2 B5 A5 | A5:2 F#5 E5 D5:2 E5 F#5 | G5:4 .:2 D5:2",
              0.6f, 0, 0.25f},
        Track{synth::shaker(), "x o x o x o x o", 1.4f},
        Track{synth::kickDrum(60.0f), "x . . . x . . .", 0.5f},
        Track{synth::clap(), ". . x . . . x .", 0.7f},
    };
    // Half a beat at 112 bpm is about 0.27 s, one unswung step.
    song.echo = EchoSettings{song.beatSeconds() * 0.5f, 0.3f, 0.35f, 3000.0f};
    song.master.drive = 1.1f;
    return song;
}

} // namespace sounds
