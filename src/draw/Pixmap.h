#pragma once
#include "draw/Image.h"
#include "draw/Rgba.h"

#include <span>
#include <vector>

namespace draw {

/// How colours are rounded to 8 bits.
enum class Rounding {
    Nearest,  ///< Each channel to its nearest byte.
    Dithered, ///< Nearest after a 4x4 ordered offset: smooth gradients such as the sky show no bands.
};

/// The working surface that painters draw on: premultiplied float samples, so that many layers of soft
/// edges and glows add up without 8-bit banding. Turned into an Image once the drawing is done.
class Pixmap {
public:
    /// A transparent pixmap.
    Pixmap(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }

    Pixel& at(int x, int y) { return m_pixels[indexOf(x, y)]; }
    const Pixel& at(int x, int y) const { return m_pixels[indexOf(x, y)]; }
    /// One row of width samples.
    Pixel* row(int y) { return m_pixels.data() + indexOf(0, y); }
    const Pixel* row(int y) const { return m_pixels.data() + indexOf(0, y); }

    /// All samples, row after row.
    std::span<Pixel> pixels() { return m_pixels; }
    std::span<const Pixel> pixels() const { return m_pixels; }

    /// Sets every sample to colour.
    void clear(const Rgba& colour);
    /// Rounds to 8-bit straight alpha; fully transparent samples become transparent black. Colours that are
    /// whole bytes already come out unchanged either way.
    Image toImage(Rounding rounding = Rounding::Nearest) const;

private:
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width;
    int m_height;
    std::vector<Pixel> m_pixels;
};

} // namespace draw
