#pragma once
#include "synth/Clip.h"
#include "synth/ClipSource.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace sounds {

/// The game's clips, each made on its first use and kept while the store lives: the mixer asks for
/// samples again and again and should not pay to make a clip twice. Lengths need no store: the
/// catalogue reads them from the recipes.
class ClipStore : public synth::ClipSource {
public:
    /// The clip of that resource name, or none when the game has no such clip.
    const synth::Clip* find(const std::string& resourceName) override;

private:
    std::map<std::string, std::optional<synth::Clip>, std::less<>> made_;
};

} // namespace sounds
