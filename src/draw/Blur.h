#pragma once
#include "draw/Pixmap.h"

namespace draw {

/// Averages every sample over the (2 * radius + 1) square around it, as a horizontal then a vertical pass
/// of running sums: the cost does not grow with the radius. Outside the pixmap counts as transparent.
void boxBlur(Pixmap& pixmap, int radius);

/// Three box passes: close to a Gaussian blur, reaching 3 * radius pixels.
void softBlur(Pixmap& pixmap, int radius);

/// Adds a halo of colour, reaching about reach pixels, around everything already on the pixmap and beneath
/// it: the pixmap's coverage is blurred, tinted and laid under the picture.
void addHalo(Pixmap& pixmap, const Rgba& colour, int reach);

} // namespace draw
