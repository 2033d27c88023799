/*
 * Allocates a picture's zeroed bytes, widening both sides before multiplying them.
 */
#include "draw/Image.h"

namespace draw {

Image::Image(int width, int height)
    : m_width(width), m_height(height),
      m_bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

} // namespace draw
