/*
 * Captures the renderer's current frame into memory and saves it through the PNG writer, with the
 * read finished before the file is touched.
 */
#include "desktop/app/Screenshot.h"

#include "draw/Png.h"

namespace desktop {

std::optional<draw::Image> readScreen(SDL_Renderer& renderer) {
    // The logical size maps reads through the letterbox; drop it for the read to get the real pixels.
    int logicalW = 0;
    int logicalH = 0;
    SDL_RenderGetLogicalSize(&renderer, &logicalW, &logicalH);
    SDL_RenderSetLogicalSize(&renderer, 0, 0);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(&renderer, &w, &h);
    draw::Image image(w, h);
    const bool read =
        w > 0 && h > 0 &&
        SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch()) == 0;
    // Restored ahead of the failure return, so either outcome leaves the caller's logical size in
    // place; a width of 0 means none was set.
    if (logicalW > 0) SDL_RenderSetLogicalSize(&renderer, logicalW, logicalH);
    if (!read) return std::nullopt;
    // Alpha read back may be anything: (10, 20, 30, 0) becomes (10, 20, 30, 255).
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.at(x, y)[3] = 255;
    return image;
}

std::optional<std::string> saveScreenshot(SDL_Renderer& renderer, const std::string& path) {
    const std::optional<draw::Image> image = readScreen(renderer);
    if (!image) return std::string("cannot read the screen: ") + SDL_GetError();
    if (!draw::writePng(*image, path)) return "cannot write '" + path + "'";
    // Empty means success here, the reverse of readScreen.
    return std::nullopt;
}

} // namespace desktop
