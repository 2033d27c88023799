#pragma once
#include <SDL.h>
#include <optional>
#include <vector>

namespace desktop {

/// A nine-slice panel laid at one size and cut for the software renderer's fast paths. A panel's middle
/// is most of its pixels and, in the game's art, all of one alpha: copied from a texture without an alpha
/// channel at that alpha for the whole copy, it blends several times faster than pixel by pixel, and
/// gives the same picture. Only the rim, its corners and edges, keeps its pixels' own alpha.
struct PanelSplit {
    /// The top and bottom bands, the full width, one above the other.
    SDL_Texture* bands = nullptr;
    /// The left and right sides between the bands, side by side.
    SDL_Texture* sides = nullptr;
    /// The middle without alpha; when each of its rows is of one colour (a panel shaded top to bottom),
    /// only a tile of it, laid side by side across the middle.
    SDL_Texture* middle = nullptr;
    /// The middle texture's width: the middle's, or the tile's.
    int middleTile = 0;
    int width = 0;
    int height = 0;
    /// Widths of the rim on each side, in pixels.
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    /// The alpha every middle pixel has.
    Uint8 middleAlpha = 255;
    /// The alpha weighed into the rim's pixels.
    Uint8 alpha = 255;
    /// The rim's pixels at full alpha (bands, then sides), to weigh in another alpha.
    std::vector<Uint32> rim;
    /// Bytes of texture it holds.
    size_t bytes() const;
};

/// Cuts pixels (ARGB, width x height, rows packed) laid with rims of the given widths; none when the
/// middle's alpha varies, or when the textures cannot be made.
std::optional<PanelSplit> splitPanel(SDL_Renderer& renderer, const std::vector<Uint32>& pixels, int width, int height,
                                     int left, int right, int top, int bottom);

/// Weighs alpha into the rim, as a copy at that alpha would.
void weighRim(PanelSplit& split, Uint8 alpha);

/// Copies the panel to at (its size, unscaled), the rim as weighed and the middle at its alpha weighed by
/// the rim's.
void copySplit(SDL_Renderer& renderer, const PanelSplit& split, const SDL_Rect& at);

/// Lets go of its textures.
void destroySplit(PanelSplit& split);

} // namespace desktop
