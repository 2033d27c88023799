/*
 * Renders a tall picture strip by strip, converting each float pixmap to bytes before the next is
 * made. A picture no taller than one band is converted whole, without the copy. Since draw may run
 * several times, it must paint the same scene on each call.
 */
#include "draw/Bands.h"

#include <algorithm>
#include <cstring>

namespace draw {

namespace {

/// Rows per band: as many as kBandBytes allows, a multiple of the dither's four rows, at least four.
int bandRows(int width) {
    const int rows = kBandBytes / (static_cast<int>(sizeof(Pixel)) * std::max(width, 1));
    // At width 1000, 16-byte pixels let 131 rows fit, rounded down to 128.
    return std::max(4, rows / 4 * 4);
}

} // namespace

Image paintInBands(int width, int height, const Transform& transform, const std::function<void(Painter&)>& draw,
                   Rounding rounding) {
    const int band = bandRows(width);
    if (band >= height) {
        Pixmap pixmap(width, height);
        Painter painter(pixmap, transform);
        draw(painter);
        return pixmap.toImage(rounding);
    }
    Image image(width, height);
    for (int top = 0; top < height; top += band) {
        const int rows = std::min(band, height - top);
        Pixmap pixmap(width, rows);
        // Moving the offset up by top puts picture row top on the pixmap's row 0.
        Painter painter(pixmap,
                        Transform{{transform.offset.x, transform.offset.y - static_cast<float>(top)}, transform.scale});
        draw(painter);
        const Image part = pixmap.toImage(rounding);
        std::memcpy(image.at(0, top), part.at(0, 0), static_cast<std::size_t>(part.pitch()) * rows);
    }
    return image;
}

} // namespace draw
