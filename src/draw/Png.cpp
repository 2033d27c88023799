/*
 * Encodes an Image into a PNG file through libpng's simplified API, in one call.
 */
#include "draw/Png.h"

#include <png.h>

namespace draw {

bool writePng(const Image& image, const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    // Straight alpha in R, G, B, A byte order, matching what Pixmap::toImage writes.
    png.format = PNG_FORMAT_RGBA;
    // libpng removes a file it could not finish.
    const bool written =
        png_image_write_to_file(&png, path.c_str(), 0, image.bytes().data(), image.pitch(), nullptr) != 0;
    png_image_free(&png);
    return written;
}

} // namespace draw
