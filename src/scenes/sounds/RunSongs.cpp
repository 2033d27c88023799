/*
 * Writes the run's music as Song values: pattern text for each track, then echo and master
 * settings. A step is a sixteenth note, so a bar has 16 steps and an eight-bar song 128. Melodies
 * are spelled out with their lengths, while cycle, eighths and repeat write the accompaniment bar
 * by bar. The patterns span one, four or eight bars; an edit has to keep them at such a length, or
 * the track slips against the others.
 */
#include "scenes/sounds/Instruments.h"
#include "scenes/sounds/SongKit.h"
#include "scenes/sounds/Songs.h"
#include "synth/Drums.h"

namespace sounds {

using kit::cycle;
using kit::eighths;
using kit::repeat;
using synth::EchoSettings;
using synth::Song;
using synth::Track;

// Pad, bass and pluck walk the same eight chords, one to a bar: A minor, F, C, G, A minor, F, G,
// E. A chord changed in one has to change in all three. In the last four bars the pluck climbs to
// the octave (A4 C5 E5 A5) where it turned back before (A4 C5 E5 C5), which lifts the second half.
Song mainThemeSong() {
    Song song{.bpm = 140.0f, .bars = 8};
    song.tracks = {
        Track{softPad(),
              "A3+C4+E4:16 F3+A3+C4:16 C4+E4+G4:16 G3+B3+D4:16 A3+C4+E4:16 F3+A3+C4:16 G3+B3+D4:16 E3+G#3+B3:16",
              0.35f},
        Track{sawBass(),
              eighths("A1", "A2") + eighths("F1", "F2") + eighths("C2", "C3") + eighths("G1", "G2") +
                  eighths("A1", "A2") + eighths("F1", "F2") + eighths("G1", "G2") + eighths("E1", "E2"),
              0.6f},
        Track{synthPluck(),
              cycle({"A4", "C5", "E5", "C5"}, 16) + cycle({"F4", "A4", "C5", "A4"}, 16) +
                  cycle({"G4", "C5", "E5", "C5"}, 16) + cycle({"G4", "B4", "D5", "B4"}, 16) +
                  cycle({"A4", "C5", "E5", "A5"}, 16) + cycle({"F4", "A4", "C5", "F5"}, 16) +
                  cycle({"G4", "B4", "D5", "G5"}, 16) + cycle({"E4", "G#4", "B4", "E5"}, 16),
              0.45f, 0, 0.25f},
        Track{squareLead(),
              "A4:4 C5:2 E5:2 D5:4 C5:2 B4:2 | C5:6 A4:2 F4:4 A4:4 | G4:4 C5:2 E5:2 G5:4 E5:2 C5:2 | "
              "D5:8 B4:4 G4:4 | A5:4 G5:2 E5:2 C5:4 E5:2 A5:2 | F5:6 E5:2 C5:4 A4:4 | "
              "B4:4 D5:2 G5:2 F5:4 D5:4 | E5:8 G#4:4 B4:4",
              0.8f, 0, 0.3f},
        Track{synth::kickDrum(), "X . . . . . x . X . . . . . . .", 0.7f},
        Track{synth::snareDrum(), ". . . . X . . . . . . . X . . .", 0.9f},
        Track{synth::hiHat(), "x . o . x . o . x . o . x . o x", 0.9f},
    };
    // The delay follows the tempo, so bpm must be set before this. At 140 beats a minute a beat
    // lasts about 0.429 s and three quarters of it about 0.321 s, which is three steps, so the
    // repeats of a note on the beat fall off the beat.
    song.echo = EchoSettings{song.beatSeconds() * 0.75f, 0.3f, 0.45f, 3000.0f};
    return song;
}

// Koto and bass are written as four bars, 64 steps, against the flute's eight, so both flute
// phrases lie over the same accompaniment. Each koto bar is an eight-note figure played twice.
Song japaneseRunSong() {
    Song song{.bpm = 152.0f, .bars = 8};
    song.tracks = {
        Track{koto(),
              cycle({"E4", "B4", "E5", "F5", "E5", "B4", "A4", "B4"}, 16) +
                  cycle({"F4", "C5", "F5", "A5", "F5", "C5", "B4", "C5"}, 16) +
                  cycle({"A3", "E4", "A4", "B4", "C5", "B4", "A4", "E4"}, 16) +
                  cycle({"B3", "F4", "B4", "C5", "B4", "A4", "F4", "E4"}, 16),
              0.4f, 0, 0.2f},
        Track{sawBass(), eighths("E2", "E3") + eighths("F2", "F3") + eighths("A1", "A2") + eighths("B1", "B2"), 0.55f},
        Track{flute(),
              "B5:6 A5:2 F5:4 E5:4 | F5:4 A5:4 B5:2 C6:2 B5:4 | A5:8 .:4 E5:2 F5:2 | B5:6 C6:2 B5:4 A5:2 F5:2 | "
              "E6:6 C6:2 B5:4 A5:4 | F5:4 A5:2 B5:2 C6:4 B5:4 | A5:4 F5:4 E5:4 C5:4 | B4:12 .:4",
              0.6f, 0, 0.3f},
        Track{synth::tomDrum(68.0f), "X . . . x . . . X . . x . . x .", 0.7f},
        Track{synth::tomDrum(210.0f), ". . x . . . x x . . x . . x . x", 0.35f},
        Track{synth::woodBlock(1400.0f), ". . . . X . . . . . . . X . . .", 0.8f},
        Track{synth::kickDrum(52.0f), "X .:7 X .:7", 0.6f},
    };
    // Half a beat is two steps, about 0.197 s at this tempo, so the echo of a koto note lands on
    // the next note but one.
    song.echo = EchoSettings{song.beatSeconds() * 0.5f, 0.3f, 0.4f, 3500.0f};
    return song;
}

Song valhallaRunSong() {
    Song song{.bpm = 124.0f, .bars = 8};
    // One bar of a chord: eight hits of two steps each make 16. The joined string is a temporary,
    // but it lives until repeat has copied its text into the result.
    const auto chug = [](const char* chord) { return repeat(std::string(chord) + ":2", 8); };
    song.tracks = {
        Track{powerGuitar(),
              chug("D3+A3") + chug("Bb2+F3") + chug("C3+G3") + chug("A2+E3") + chug("D3+A3") + chug("Bb2+F3") +
                  chug("C3+G3") + chug("A2+E3"),
              0.45f},
        Track{subBass(), "D2:16 Bb1:16 C2:16 A1:16", 0.4f},
        Track{choirPad(), "D4+F4+A4:16 D4+F4+Bb4:16 E4+G4+C5:16 C#4+E4+A4:16", 0.35f, 0, 0.2f},
        Track{horn(),
              "D5:6 E5:2 F5:4 A5:4 | G5:6 F5:2 D5:8 | E5:6 F5:2 G5:4 E5:4 | A5:12 .:4 | "
              "D6:6 C6:2 A5:4 F5:4 | G5:6 A5:2 Bb5:4 G5:4 | C6:6 Bb5:2 G5:4 E5:4 | A5:8 C#5:4 E5:4",
              0.8f, -12, 0.3f},
        Track{synth::tomDrum(62.0f), "X . . x X . . . X . . x X . x x", 0.6f},
        Track{synth::kickDrum(45.0f), "X . . . . . . . X . x . . . . .", 0.8f},
        Track{synth::snareDrum(), ". . . . X . . . . . . . X . . .", 0.8f},
        Track{synth::hiHat(true), ". . x . . . x . . . x . . . x .", 0.5f},
    };
    // Three steps, about 0.363 s at this tempo: one and a half guitar hits, so the echoes land
    // between the chugs.
    song.echo = EchoSettings{song.beatSeconds() * 0.75f, 0.35f, 0.4f, 2200.0f};
    // Only the drive is changed, so the master's other settings keep their defaults.
    song.master.drive = 1.8f;
    return song;
}

// Harpsichord, organ and bass share one chord per bar and must change together. The second half
// follows the first except in bar 6, where C gives way to G, and in bar 8, where harpsichord and
// organ bring in an A over the bass's B.
Song stonewallSong() {
    Song song{.bpm = 150.0f, .bars = 8};
    song.tracks = {
        Track{harpsichord(),
              cycle({"E4", "G4", "B4", "E5"}, 16) + cycle({"C4", "E4", "G4", "C5"}, 16) +
                  cycle({"A3", "C4", "E4", "A4"}, 16) + cycle({"B3", "D#4", "F#4", "B4"}, 16) +
                  cycle({"E4", "G4", "B4", "E5"}, 16) + cycle({"D4", "G4", "B4", "D5"}, 16) +
                  cycle({"A3", "C4", "E4", "A4"}, 16) + cycle({"B3", "D#4", "F#4", "A4"}, 16),
              0.5f, 0, 0.15f},
        Track{organ(),
              "E3+G3+B3:16 C3+E3+G3:16 A2+C3+E3:16 B2+D#3+F#3:16 E3+G3+B3:16 D3+G3+B3:16 "
              "A2+C3+E3:16 B2+D#3+A3:16",
              0.22f},
        Track{sawBass(),
              eighths("E1", "E2") + eighths("C2", "C3") + eighths("A1", "A2") + eighths("B1", "B2") +
                  eighths("E1", "E2") + eighths("G1", "G2") + eighths("A1", "A2") + eighths("B1", "B2"),
              0.5f},
        Track{strings(),
              "B5:6 G5:2 E5:4 F#5:4 | G5:6 E5:2 C5:8 | A5:6 B5:2 C6:4 A5:4 | D#5:8 F#5:4 B5:4 | "
              "E6:6 D6:2 B5:4 G5:4 | D6:6 B5:2 G5:4 D5:4 | C6:4 B5:4 A5:4 F#5:4 | D#5:12 B4:4",
              0.75f, -12, 0.3f},
        Track{synth::kickDrum(50.0f), "X . . . . . . . x . . . . . . .", 0.8f},
        Track{synth::snareDrum(), "X . o o x . o . X . o o x o x o", 0.6f},
    };
    // At 150 beats a minute half a beat is 0.2 s, two steps, so the echo trails the harpsichord's
    // four-note figure by half its length.
    song.echo = EchoSettings{song.beatSeconds() * 0.5f, 0.3f, 0.35f, 3000.0f};
    return song;
}

} // namespace sounds
