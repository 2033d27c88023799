/*
 * Draws translucent boxes by copying a cached texture of one colour, with the alpha applied at
 * copy time. strip keeps one texture per colour, rebuilt when a box needs a wider one, and draw
 * tiles it down the box.
 */
#include "desktop/app/ColourVeil.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace desktop {
namespace {

// Rows in a strip: few copies a screen, little memory per colour.
constexpr int kStripRows = 48;

} // namespace

ColourVeil::ColourVeil(SDL_Renderer& renderer) : renderer_(renderer) {}

ColourVeil::~ColourVeil() {
    for (auto& [key, texture] : strips_)
        SDL_DestroyTexture(texture);
}

SDL_Texture* ColourVeil::strip(SDL_Color colour, int width) {
    // Alpha is left out of the key, so all strengths of a colour share one strip: 16, 32, 48 gives
    // 0x102030.
    const Uint32 key = Uint32(colour.r) << 16 | Uint32(colour.g) << 8 | colour.b;
    SDL_Texture*& texture = strips_[key];
    int have = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &have, nullptr);
    if (have >= width) return texture;
    SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width, kStripRows);
    if (!texture) return nullptr;
    const std::vector<Uint32> pixels(size_t(width) * kStripRows, 0xff000000u | key);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void ColourVeil::draw(const Box& box, SDL_Color colour) {
    const SDL_FRect r = box.rect();
    // The whole pixels a fill of r covers.
    const int left = int(std::round(r.x)), top = int(std::round(r.y));
    // The edges are rounded, not the size: x 0.4 and w 10.2 end at 10.6, so the box spans 0 to 11
    // and touching boxes leave no gap.
    const int width = int(std::round(r.x + r.w)) - left, height = int(std::round(r.y + r.h)) - top;
    // Opaque colours, empty boxes and a strip that could not be created take the plain fill
    // instead.
    SDL_Texture* texture = colour.a == 255 || width <= 0 || height <= 0 ? nullptr : strip(colour, width);
    if (!texture) {
        fillBox(renderer_, box, colour);
        return;
    }
    SDL_SetTextureAlphaMod(texture, colour.a);
    // A height of 100 takes three copies, of 48, 48 and 4 rows.
    for (int y = 0; y < height; y += kStripRows) {
        const int rows = std::min(kStripRows, height - y);
        const SDL_Rect from{0, 0, width, rows};
        const SDL_Rect to{left, top + y, width, rows};
        SDL_RenderCopy(&renderer_, texture, &from, &to);
    }
}

} // namespace desktop
