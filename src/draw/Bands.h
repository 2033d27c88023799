#pragma once
#include "draw/Geometry.h"
#include "draw/Image.h"
#include "draw/Painter.h"
#include "draw/Pixmap.h"

#include <functional>

namespace draw {

/// The most bytes a band's working pixmap takes: a float pixmap is four times the size of the picture
/// it makes, so a full-screen one painted whole would be the largest allocation of the game.
inline constexpr int kBandBytes = 2 << 20;

/// Paints a width x height picture a band of rows at a time, calling draw once per band with a painter
/// whose transform puts that band's rows on its small pixmap. The picture is the one a single pixmap
/// would give, to within one level where a shape's coverage is summed in another order at a band's edge:
/// painting is a function of each pixel's design position, and bands start on multiples of four rows,
/// where the dither pattern repeats. Drawings that read back what they painted (a blur) must not be
/// painted in bands.
[[nodiscard]] Image paintInBands(int width, int height, const Transform& transform,
                                 const std::function<void(Painter&)>& draw, Rounding rounding);

} // namespace draw
