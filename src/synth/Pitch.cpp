/*
 * Converts note names to MIDI numbers, and MIDI numbers to frequencies.
 */
#include "synth/Pitch.h"

#include <cmath>

namespace synth {

float noteHz(int midiNote) { return 440.0f * std::exp2(static_cast<float>(midiNote - 69) / 12.0f); }

std::optional<int> parseNote(std::string_view name) {
    constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        return std::nullopt;
    }
    int semitone = kLetterSemitones[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        semitone += name[at] == '#' ? 1 : -1;
        ++at;
    }
    bool negative = false;
    if (at < name.size() && name[at] == '-') {
        negative = true;
        ++at;
    }
    // Exactly one digit must remain. The length test comes first, so "C#" is refused before
    // anything past its end is read.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') {
        return std::nullopt;
    }
    const int octave = (name[at] - '0') * (negative ? -1 : 1);
    // "Bb2" has semitone 11 - 1 = 10, giving (2 + 1) * 12 + 10 = 46. The added 1 puts C of octave
    // -1 at 0.
    return (octave + 1) * 12 + semitone;
}

} // namespace synth
