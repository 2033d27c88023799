#pragma once
#include "synth/Clip.h"

#include <string>

namespace sounds {

/// The game's clips, each made on its first use and kept for the app's lifetime: the audio model asks
/// for lengths, the mixer for samples, and neither should pay to make a clip twice.
class ClipStore {
public:
    /// The clip of that resource name, or none when the game has no such clip.
    static const synth::Clip* find(const std::string& resourceName);
    /// Its length in seconds, or a negative value when the game has no such clip.
    static float length(const std::string& resourceName);
};

} // namespace sounds
