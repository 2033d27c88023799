#pragma once
#include <optional>
#include <string_view>

namespace synth {

/// Frequency of a MIDI note number in equal temperament (69 is A4 = 440 Hz).
[[nodiscard]] float noteHz(int midiNote);

/// The MIDI number of a note name: letter A-G, optional '#' or 'b', octave -1 to 9 ("C4" is 60, "Bb2" is 46).
[[nodiscard]] std::optional<int> parseNote(std::string_view name);

} // namespace synth
