#pragma once
#include "draw/Image.h"

#include <string>

namespace draw {

/// Writes the image to path as an 8-bit RGBA PNG file, replacing any file there; false when the file
/// cannot be written (nothing is left at path then).
bool writePng(const Image& image, const std::string& path);

} // namespace draw
