/*
 * Loads a PNG file into an Image through libpng's simplified two-step read, giving nothing if
 * either step fails.
 */
#include "PngReader.h"

#include <png.h>

namespace drawtest {

std::optional<draw::Image> readPng(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        return std::nullopt;
    }
    // Set between the two steps, this makes libpng convert other pixel layouts to RGBA.
    png.format = PNG_FORMAT_RGBA;
    draw::Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    const bool read = png_image_finish_read(&png, nullptr, image.data(), image.pitch(), nullptr) != 0;
    png_image_free(&png);
    if (!read) {
        return std::nullopt;
    }
    return image;
}

} // namespace drawtest
