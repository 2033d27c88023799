#include "draw/Pixmap.h"

#include <algorithm>
#include <cstdint>

namespace draw {

namespace {

/// The ordered-dither offset at (x, y), in (-0.5, 0.5) of one byte step.
float ditherAt(int x, int y) {
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (static_cast<float>(kBayer[y & 3][x & 3]) + 0.5f) / 16.0f - 0.5f;
}

} // namespace

Pixmap::Pixmap(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

void Pixmap::clear(const Rgba& colour) { std::fill(m_pixels.begin(), m_pixels.end(), premultiply(colour)); }

Image Pixmap::toImage(Rounding rounding) const {
    Image image(m_width, m_height);
    // Samples below half a step of 8-bit alpha come out as transparent black, colour bytes and all.
    constexpr float kInvisible = 0.5f / 255.0f;
    for (int y = 0; y < m_height; ++y) {
        const Pixel* in = row(y);
        std::uint8_t* out = image.at(0, y);
        for (int x = 0; x < m_width; ++x, out += 4) {
            const Pixel& p = in[x];
            const float toBytes = p.a > kInvisible ? 255.0f / p.a : 0.0f;
            // Premultiplied channels never exceed alpha, so only rounding can push them past 255; the
            // dither offset stays above -0.5, so nothing goes below 0.
            const float half = 0.5f + (rounding == Rounding::Dithered ? ditherAt(x, y) : 0.0f);
            out[0] = static_cast<std::uint8_t>(std::min(p.r * toBytes, 255.0f) + half);
            out[1] = static_cast<std::uint8_t>(std::min(p.g * toBytes, 255.0f) + half);
            out[2] = static_cast<std::uint8_t>(std::min(p.b * toBytes, 255.0f) + half);
            out[3] = static_cast<std::uint8_t>(std::min(p.a, 1.0f) * 255.0f + 0.5f);
        }
    }
    return image;
}

} // namespace draw
