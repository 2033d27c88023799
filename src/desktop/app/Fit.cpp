/*
 * Scales a 32-bit picture into a pixel buffer of the fit's size, with no renderer involved.
 * nineSlices cuts picture and box into matching three by three grids, and layPicture passes each
 * pair of rectangles to SDL's linear stretch, or the whole picture when the fit has no corner.
 * Mirroring and tint then run in place over the finished buffer, so the slicing needs to know of
 * neither.
 */
#include "desktop/app/Fit.h"

#include <algorithm>
#include <cmath>

namespace desktop {

std::array<Slice, 9> nineSlices(int width, int height, int sourceCorner, const SDL_FRect& r, float destCorner) {
    // Leaves at least one source pixel for the middle: a width of 10 with corners of 8 gives sx =
    // 4 and a middle of 2.
    const int sx = std::min(sourceCorner, (width - 1) / 2), sy = std::min(sourceCorner, (height - 1) / 2);
    // In a box 10 wide, corners of 8 are cut to 5, so the middle column has no width and
    // layPicture skips it.
    const float d = std::min({destCorner, r.w / 2, r.h / 2});
    const int sourceX[4] = {0, sx, width - sx, width}, sourceY[4] = {0, sy, height - sy, height};
    // The renderer rounds each slice's position and size apart, which would leave gaps or overlaps.
    const int destX[4] = {int(std::round(r.x)), int(std::round(r.x + d)), int(std::round(r.x + r.w - d)),
                          int(std::round(r.x + r.w))};
    const int destY[4] = {int(std::round(r.y)), int(std::round(r.y + d)), int(std::round(r.y + r.h - d)),
                          int(std::round(r.y + r.h))};
    std::array<Slice, 9> slices{};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            slices[size_t(row * 3 + col)] = {
                {sourceX[col], sourceY[row], sourceX[col + 1] - sourceX[col], sourceY[row + 1] - sourceY[row]},
                {destX[col], destY[row], destX[col + 1] - destX[col], destY[row + 1] - destY[row]}};
    return slices;
}

std::vector<Uint32> layPicture(const std::vector<std::uint8_t>& pixels, Uint32 format, int width, int height,
                               int slicePixels, const Fit& fit) {
    std::vector<Uint32> laid(size_t(fit.width) * size_t(fit.height));
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                                           width * 4, format);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(laid.data(), fit.width, fit.height, 32, fit.width * 4, format);
    // If either surface could not be made, the buffer keeps its zeros.
    if (from && to) {
        if (fit.corner > 0) {
            const SDL_FRect whole{0, 0, float(fit.width), float(fit.height)};
            for (Slice s : nineSlices(width, height, slicePixels, whole, fit.corner))
                if (s.from.w > 0 && s.from.h > 0 && s.to.w > 0 && s.to.h > 0)
                    SDL_SoftStretchLinear(from, &s.from, to, &s.to);
        } else {
            SDL_SoftStretchLinear(from, nullptr, to, nullptr);
        }
    }
    // Both surfaces only borrow their pixels, so freeing them leaves pixels and laid intact.
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    if (fit.flipX)
        for (int y = 0; y < fit.height; ++y) {
            const auto row = laid.begin() + std::ptrdiff_t(y) * fit.width;
            std::reverse(row, row + fit.width);
        }
    // Red is the tint's top byte; its lowest, alpha, is not read. A red of 200 under a tint of 128
    // becomes 200 * 128 / 255 = 100.
    const Uint32 r = fit.tint >> 24, g = (fit.tint >> 16) & 0xff, b = (fit.tint >> 8) & 0xff;
    if (r != 255 || g != 255 || b != 255)
        // As the renderer weighs a colour modulation in: truncated, channel by channel (ARGB order).
        for (Uint32& p : laid)
            p = (p & 0xff000000u) | (((p >> 16) & 0xff) * r / 255) << 16 | (((p >> 8) & 0xff) * g / 255) << 8 |
                ((p & 0xff) * b / 255);
    return laid;
}

} // namespace desktop
