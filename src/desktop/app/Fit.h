#pragma once
#include <SDL.h>
#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

namespace desktop {

/// How a picture is laid into a box of whole screen pixels.
struct Fit {
    int width = 0;
    int height = 0;
    bool flipX = false;
    /// Nine-slice corners at the box's size, in screen pixels (0: stretched whole).
    float corner = 0;
    /// The tint's colour, baked in: a tinted copy is the software renderer's slowest. Its alpha is left out
    /// (0xff) so that a fade reuses one texture: see PictureCache::fitted.
    Uint32 tint = 0xffffffff;
    bool operator<(const Fit& o) const {
        return std::tie(width, height, flipX, corner, tint) < std::tie(o.width, o.height, o.flipX, o.corner, o.tint);
    }
};

/// One piece of a nine-slice: where it comes from in the picture and where it goes.
struct Slice {
    SDL_Rect from;
    SDL_Rect to;
};

/// The nine slices of a width x height picture whose corners are sourceCorner pixels, laid over rect
/// with corners of destCorner pixels (at most half the box): the corners keep their size, the edges
/// stretch along themselves and the middle both ways. Every edge is on a whole pixel, so neighbours
/// neither gap nor overlap. Empty slices have no width or no height.
[[nodiscard]] std::array<Slice, 9> nineSlices(int width, int height, int sourceCorner, const SDL_FRect& rect,
                                              float destCorner);

/// The picture (width x height pixels in a 32-bit format, rows packed) laid into fit as the renderer's
/// filtered copy into a texture of the fit's size would lay it, in the same format: stretched whole or
/// by nine slices with corners of slicePixels, mirrored, tinted. Safe on any thread.
[[nodiscard]] std::vector<Uint32> layPicture(const std::vector<std::uint8_t>& pixels, Uint32 format, int width,
                                             int height, int slicePixels, const Fit& fit);

} // namespace desktop
