#pragma once
#include "synth/Clip.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace sounds {

/// What a clip is for; the kinds have different length bounds and are made differently.
enum class ClipKind : std::uint8_t {
    Effect, ///< A one-shot sound effect, 0.1 to 1.5 seconds.
    Loop,   ///< A seamless effect loop, 0.5 to 4 seconds, played for as long as what it accompanies.
    Music,  ///< A seamless music loop, 8 to 30 seconds.
};

/// How to make one clip of the game, by the resource name the audio code loads it by.
struct ClipRecipe {
    std::string_view resourceName;        ///< The name the clip is loaded by, exactly.
    ClipKind kind;                        ///< Effect or music loop.
    std::optional<synth::Clip> (*make)(); ///< Renders the clip (nothing only if its recipe is malformed).
    std::optional<float> (*length)();     ///< The rendered clip's length in seconds, from the recipe alone.
};

/// Every clip of the game: the sound effects first, then the effect loops, then the music loops.
[[nodiscard]] std::span<const ClipRecipe> clipRecipes();

/// The resource names of every clip, in the order of clipRecipes().
[[nodiscard]] std::vector<std::string_view> resourceNames();

/// The recipe with this exact (case-sensitive) resource name, if any.
[[nodiscard]] const ClipRecipe* findRecipe(std::string_view resourceName);

/// Renders the clip with this exact resource name; nothing for a name the game does not have.
[[nodiscard]] std::optional<synth::Clip> makeClip(std::string_view resourceName);

/// The length in seconds of the clip with this exact resource name, read from its recipe without rendering
/// it (what the audio model asks for every clip it loads); negative for a name the game does not have.
[[nodiscard]] float clipLength(std::string_view resourceName);

} // namespace sounds
