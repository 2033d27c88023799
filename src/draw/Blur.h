#pragma once
#include "draw/Canvas.h"

namespace draw {

/// Averages every sample over the (2 * radius + 1) square around it, as a horizontal then a vertical pass
/// of running sums: the cost does not grow with the radius. Outside the canvas counts as transparent.
void boxBlur(Canvas& canvas, int radius);

/// Three box passes: close to a Gaussian blur, reaching 3 * radius pixels.
void softBlur(Canvas& canvas, int radius);

/// Adds a halo of colour, reaching about reach pixels, around everything already on the canvas and beneath
/// it: the canvas's coverage is blurred, tinted and laid under the picture.
void addHalo(Canvas& canvas, const Rgba& colour, int reach);

} // namespace draw
