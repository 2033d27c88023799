#pragma once
#include "synth/Clip.h"

#include <string>

namespace synth {

/// Where a player of clips finds them by resource name. The game's clip store is one; the desktop
/// program hands it to the mixer, so that the mixer knows clips and not the game that names them.
class ClipSource {
public:
    virtual ~ClipSource() = default;
    /// The clip of that resource name, kept for as long as the source lives; none when there is no
    /// such clip.
    virtual const Clip* find(const std::string& resourceName) = 0;
};

} // namespace synth
