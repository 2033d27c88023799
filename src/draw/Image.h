#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace draw {

/// The finished picture: 8-bit straight-alpha RGBA, rows top to bottom, bytes R, G, B, A in memory.
/// Straight alpha is what PNG stores and what SDL's RGBA32 textures blend with SDL_BLENDMODE_BLEND,
/// so the bytes go to either unchanged.
class Image {
public:
    Image() = default;
    /// A transparent black image.
    Image(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    /// Bytes per row (always width * 4: rows are packed).
    int pitch() const { return m_width * 4; }

    /// The first byte of pixel (x, y): R, then G, B, A.
    std::uint8_t* at(int x, int y) { return m_bytes.data() + offsetOf(x, y); }
    const std::uint8_t* at(int x, int y) const { return m_bytes.data() + offsetOf(x, y); }

    /// All bytes, row after row.
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    /// Hands the bytes over without a copy, leaving the image empty.
    std::vector<std::uint8_t> takeBytes() {
        m_width = m_height = 0;
        return std::move(m_bytes);
    }
    std::uint8_t* data() { return m_bytes.data(); }

private:
    std::size_t offsetOf(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4;
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_bytes;
};

} // namespace draw
