#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace synth {

/// One note (or drum hit) of a pattern.
struct NoteEvent {
    int step = 0;          ///< Step at which it starts.
    int length = 1;        ///< Steps it is held.
    int note = -1;         ///< MIDI note; -1 for a hit of an unpitched instrument.
    float velocity = 0.8f; ///< Loudness, 0 to 1.
};

/// A parsed pattern: its length in steps and its notes in step order.
struct Pattern {
    int steps = 0;                 ///< Length in steps.
    std::vector<NoteEvent> events; ///< Notes, by start step.
};

/// Parses a pattern written one token per step, tokens separated by spaces ('|' may mark bars and is ignored):
///   "C4"  a note;  "C4+E4+G4"  a chord;  "x"  a hit;  "."  a rest;  "-"  holds the previous note one step more.
///   A trailing "!" makes a note loud, "?" soft ("X" and "o" are a loud and a soft hit).
///   ":n" after any token makes it n steps long ("C4:4", ".:8", "-:2").
/// Gives nothing for malformed text (unknown token, a hold with nothing to hold).
[[nodiscard]] std::optional<Pattern> parsePattern(std::string_view text);

} // namespace synth
