#pragma once
#include "draw/Image.h"
#include "draw/Painter.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace art {

/// How much of its box a sprite covers, which its corners show.
enum class Cover {
    Figure,   ///< A figure in clear space: every corner clear.
    Backdrop, ///< Fills its box edge to edge.
    Ground,   ///< A layer of land: clear sky at its top corners, solid ground at its bottom ones.
};

/// How to draw one sprite of the game, by the id scene code names it with.
struct SpriteRecipe {
    std::string_view id; ///< The sprite's id (see ArtIds.h), exactly.
    int width;           ///< Design width: pixels at scale 1 (canvas units for interface pieces).
    int height;          ///< Design height.
    /// Design units from each edge that hold the rounded corners: stretched by nine slices, the
    /// corners keep their size and only the middle grows. 0 for a picture stretched whole.
    int slice;
    void (*draw)(draw::Painter&); ///< Paints the sprite in design units, within width x height.
    Cover cover = Cover::Figure;  ///< What its corners show.
    /// Laid side by side over and over: its left edge must meet its right edge without a seam.
    bool repeats = false;
    /// Changes only from top to bottom (a gradient): a strip of it is all there is to paint, laid side by side
    /// across its box however wide that is shown; so it repeats too, and says so.
    bool vertical = false;
};

/// Every sprite of the game: the cast, the interface, then the run's cast, scenery and interface.
[[nodiscard]] std::span<const SpriteRecipe> spriteRecipes();

/// The ids of every sprite, in the order of spriteRecipes().
[[nodiscard]] std::vector<std::string_view> spriteIds();

/// The recipe with this exact (case-sensitive) id, if any.
[[nodiscard]] const SpriteRecipe* findSprite(std::string_view id);

/// The pixels a design length comes to in a sprite painted at scale.
[[nodiscard]] int paintedLength(int designLength, float scale);
/// The recipe drawn on a transparent image of its design size times scale.
[[nodiscard]] draw::Image paintSprite(const SpriteRecipe& recipe, float scale = 1.0f);

/// The sprite with this exact id drawn at scale; nothing for an id the game does not have.
[[nodiscard]] std::optional<draw::Image> makeSprite(std::string_view id, float scale = 1.0f);

} // namespace art
