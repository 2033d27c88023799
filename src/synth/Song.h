#pragma once
#include "synth/Clip.h"
#include "synth/Echo.h"
#include "synth/Master.h"
#include "synth/Tone.h"

#include <optional>
#include <string>
#include <vector>

namespace synth {

/// An instrument: the tones one note sets off.
struct Patch {
    /// The layers, each starting `start` seconds after the note. In a pitched patch each layer's pitch glide is
    /// in multiples of the played note's frequency (1 is the note itself, 2 an octave up) and it is held for the
    /// note's length; an unpitched one (drums) keeps its layers' own pitch in Hz and their own gate.
    std::vector<Tone> layers{};
    bool pitched = true; ///< Whether notes set the pitch.
    float legato = 0.9f; ///< Fraction of a pitched note's steps for which it is held before its release.
};

/// One line of music: an instrument playing a pattern, repeated to fill the song.
struct Track {
    Patch patch;           ///< The instrument.
    std::string pattern{}; ///< Notes, as parsePattern reads them; its length must divide the song's length.
    float gain = 1.0f;     ///< Level in the mix.
    int transpose = 0;     ///< Semitones added to every note.
    float echoSend = 0.0f; ///< How much of the track feeds the song's echo.
};

/// A seamless music loop: a whole number of bars whose tails and echoes wrap around to its start.
struct Song {
    float bpm = 120.0f;          ///< Beats per minute.
    int beatsPerBar = 4;         ///< Beats in a bar.
    int stepsPerBeat = 4;        ///< Pattern steps in a beat (4: sixteenth notes in 4/4).
    int bars = 8;                ///< Length of the loop in bars.
    float swing = 0.0f;          ///< Delay of every second step, as a fraction of a step (0 straight, 0.33 shuffled).
    std::vector<Track> tracks{}; ///< The lines, mixed.
    EchoSettings echo{};         ///< The echo fed by the tracks' sends.
    MasterSettings master{};     ///< Final level.

    /// Steps in the whole loop.
    [[nodiscard]] int steps() const { return bars * beatsPerBar * stepsPerBeat; }
    /// Seconds of one beat.
    [[nodiscard]] float beatSeconds() const { return 60.0f / bpm; }
    /// Seconds of one step.
    [[nodiscard]] float stepSeconds() const { return beatSeconds() / static_cast<float>(stepsPerBeat); }
};

/// Renders the loop. Gives nothing if a pattern is malformed (see parsePattern), does not divide the loop's
/// length, puts a hit on a pitched instrument or a note on an unpitched one.
[[nodiscard]] std::optional<Clip> renderSong(const Song& song);

/// The length in seconds of the loop renderSong makes, to the sample, without rendering it; nothing for a
/// song without tempo or steps. Its patterns are not read, so a song they spoil still has a length.
[[nodiscard]] std::optional<float> songSeconds(const Song& song);

} // namespace synth
