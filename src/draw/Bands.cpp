/*
 * Paints a tall picture through a small float canvas, strip by strip, and copies each converted
 * strip into the final image; a picture no taller than one strip skips the copying.
 */
#include "draw/Bands.h"

#include <algorithm>
#include <cstring>

namespace draw {

namespace {

/// Rows per band: as many as kBandBytes allows, a multiple of the dither's four rows, at least four.
int bandRows(int width)
{
    // At 16 bytes a pixel, a width of 1000 allows 131 rows, rounded down to 128.
    const int rows = kBandBytes / (static_cast<int>(sizeof(Pixel)) * std::max(width, 1));
    return std::max(4, rows / 4 * 4);
}

} // namespace

Image paintInBands(int width, int height, const Transform& transform, const std::function<void(Painter&)>& draw,
                   Rounding rounding)
{
    const int band = bandRows(width);
    if (band >= height) {
        Canvas canvas(width, height);
        Painter painter(canvas, transform);
        draw(painter);
        return canvas.toImage(rounding);
    }
    Image image(width, height);
    for (int top = 0; top < height; top += band) {
        const int rows = std::min(band, height - top);
        Canvas canvas(width, rows);
        // Moves the drawing up by top, so that picture row top lands on the canvas's row 0.
        Painter painter(canvas, Transform{{transform.offset.x, transform.offset.y - static_cast<float>(top)},
                                          transform.scale});
        draw(painter);
        const Image part = canvas.toImage(rounding);
        std::memcpy(image.at(0, top), part.at(0, 0), static_cast<std::size_t>(part.pitch()) * rows);
    }
    return image;
}

} // namespace draw
