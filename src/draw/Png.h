#pragma once
#include "draw/Deflate.h"
#include "draw/Image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace draw {

/// The image as an 8-bit RGBA PNG file. Compressed rows are filtered first (each row by the filter that
/// leaves the smallest differences), stored rows are written unfiltered.
std::vector<std::uint8_t> encodePng(const Image& image, Compression compression = Compression::Fixed);

/// Writes encodePng(image) to path, replacing any file there; false when the file cannot be written.
bool writePng(const Image& image, const std::string& path);

} // namespace draw
