/*
 * Cuts a laid panel into three textures so that the bulk of it blends at one alpha for the whole
 * copy. splitPanel checks that the middle has a single alpha, keeps the rim's pixels in memory and
 * makes the textures. weighRim rewrites the rim textures from those kept pixels whenever the alpha
 * changes, and copySplit puts the parts together on screen, taking the middle's alpha from the one
 * weighRim last recorded. The textures belong to the PanelSplit until destroySplit lets them go.
 */
#include "desktop/app/PanelSplit.h"

#include "desktop/app/TextureFormats.h"

#include <algorithm>

namespace desktop {
namespace {

// Wide enough that a panel's middle takes few copies, narrow enough to keep little.
constexpr int kTileWidth = 128;

// As the renderer weighs an alpha modulation in: truncated.
Uint8 weigh(Uint32 a, Uint8 alpha) { return Uint8(a * alpha / 255); }

// Rewrites the whole texture, as locked memory does not promise its old contents. A rim of no size
// has no texture and is passed over.
void upload(SDL_Texture* texture, const Uint32* pixels, int width, int height, Uint8 alpha) {
    if (!texture) return;
    void* to = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &to, &pitch) != 0) return;
    for (int y = 0; y < height; ++y) {
        const Uint32* from = pixels + size_t(y) * size_t(width);
        // Source rows are packed, but the texture's may be padded, so its rows are stepped by
        // pitch in bytes.
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to) + size_t(y) * size_t(pitch));
        for (int x = 0; x < width; ++x)
            row[x] = (from[x] & 0x00ffffffu) | Uint32(weigh(from[x] >> 24, alpha)) << 24;
    }
    SDL_UnlockTexture(texture);
}

} // namespace

// A 200 x 100 panel with rims of 10 and a 128-pixel tile holds 4000 + 1600 + 10240 pixels, 63360
// bytes, against 80000 uncut.
size_t PanelSplit::bytes() const {
    return (size_t(width) * size_t(top + bottom) + size_t(left + right) * size_t(height - top - bottom) +
            size_t(middleTile) * size_t(height - top - bottom)) *
           4;
}

std::optional<PanelSplit> splitPanel(SDL_Renderer& renderer, const std::vector<Uint32>& pixels, int width, int height,
                                     int left, int right, int top, int bottom) {
    const int middleWidth = width - left - right, middleHeight = height - top - bottom;
    if (middleWidth <= 0 || middleHeight <= 0 || pixels.size() != size_t(width) * size_t(height)) return std::nullopt;
    // The middle's first pixel sets the alpha that the others must match; one that differs refuses
    // the split before any texture is made.
    const Uint32 middleAlpha = pixels[size_t(top) * size_t(width) + size_t(left)] >> 24;
    for (int y = top; y < top + middleHeight; ++y)
        for (int x = left; x < left + middleWidth; ++x)
            if (pixels[size_t(y) * size_t(width) + size_t(x)] >> 24 != middleAlpha) return std::nullopt;

    PanelSplit split;
    split.width = width;
    split.height = height;
    split.left = left;
    split.right = right;
    split.top = top;
    split.bottom = bottom;
    split.middleAlpha = Uint8(middleAlpha);
    const auto row = [&](int y) { return pixels.begin() + std::ptrdiff_t(y) * width; };
    // The order here is what weighRim reads by: top band, bottom band, then for each middle row
    // its left and right pieces.
    split.rim.reserve(size_t(width) * size_t(top + bottom) + size_t(left + right) * size_t(middleHeight));
    split.rim.insert(split.rim.end(), row(0), row(top));
    split.rim.insert(split.rim.end(), row(height - bottom), row(height));
    for (int y = top; y < top + middleHeight; ++y) {
        split.rim.insert(split.rim.end(), row(y), row(y) + left);
        split.rim.insert(split.rim.end(), row(y) + (width - right), row(y) + width);
    }
    // A row is even when every pixel equals its leftmost; rows may differ from one another.
    bool rowsEven = true;
    for (int y = top; y < top + middleHeight && rowsEven; ++y)
        for (int x = left + 1; x < left + middleWidth && rowsEven; ++x)
            rowsEven = row(y)[x] == row(y)[left];
    // An uneven middle is kept whole, which makes the copying loop in copySplit run just once.
    split.middleTile = rowsEven ? std::min(middleWidth, kTileWidth) : middleWidth;
    std::vector<Uint32> middle;
    middle.reserve(size_t(split.middleTile) * size_t(middleHeight));
    for (int y = top; y < top + middleHeight; ++y)
        middle.insert(middle.end(), row(y) + left, row(y) + left + split.middleTile);

    split.bands = makeTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_STREAMING, width, top + bottom);
    split.sides = makeTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_STREAMING, left + right, middleHeight);
    split.middle =
        makeTexture(renderer, kOpaqueTextureFormat, SDL_TEXTUREACCESS_STREAMING, split.middleTile, middleHeight);
    // A missing rim texture counts as failure only where the rim has pixels; the middle is always
    // needed.
    if (!split.middle || (!split.bands && top + bottom > 0) || (!split.sides && left + right > 0)) {
        destroySplit(split);
        return std::nullopt;
    }
    SDL_UpdateTexture(split.middle, nullptr, middle.data(), split.middleTile * 4);
    weighRim(split, 255);
    return split;
}

// Starts from the full-alpha pixels each time, so that repeated fades do not add up their
// rounding.
void weighRim(PanelSplit& split, Uint8 alpha) {
    const Uint32* bands = split.rim.data();
    upload(split.bands, bands, split.width, split.top + split.bottom, alpha);
    upload(split.sides, bands + size_t(split.width) * size_t(split.top + split.bottom), split.left + split.right,
           split.height - split.top - split.bottom, alpha);
    split.alpha = alpha;
}

void copySplit(SDL_Renderer& renderer, const PanelSplit& s, const SDL_Rect& at) {
    const int middleHeight = s.height - s.top - s.bottom;
    const auto copy = [&](SDL_Texture* texture, SDL_Rect from, SDL_Rect to) {
        if (texture && from.w > 0 && from.h > 0) SDL_RenderCopy(&renderer, texture, &from, &to);
    };
    // The rim's alpha is already in its pixels; a modulation left on the texture would weigh it
    // twice.
    for (SDL_Texture* t : {s.bands, s.sides}) {
        if (!t) continue;
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    copy(s.bands, {0, 0, s.width, s.top}, {at.x, at.y, s.width, s.top});
    copy(s.bands, {0, s.top, s.width, s.bottom}, {at.x, at.y + s.height - s.bottom, s.width, s.bottom});
    copy(s.sides, {0, 0, s.left, middleHeight}, {at.x, at.y + s.top, s.left, middleHeight});
    copy(s.sides, {s.left, 0, s.right, middleHeight}, {at.x + s.width - s.right, at.y + s.top, s.right, middleHeight});
    // A middle of alpha 200 in a panel faded to 128 is copied at 200 * 128 / 255 = 100.
    const Uint8 alpha = weigh(s.middleAlpha, s.alpha);
    if (alpha == 0) return;
    // Fully opaque, it hides what lies under it: a plain copy.
    SDL_SetTextureBlendMode(s.middle, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(s.middle, 255, 255, 255);
    SDL_SetTextureAlphaMod(s.middle, alpha);
    const int middleWidth = s.width - s.left - s.right;
    // The last tile is cut to what remains: a middle of 300 with tiles of 128 takes copies of 128,
    // 128 and 44.
    for (int x = 0; x < middleWidth; x += s.middleTile) {
        const int w = std::min(s.middleTile, middleWidth - x);
        copy(s.middle, {0, 0, w, middleHeight}, {at.x + s.left + x, at.y + s.top, w, middleHeight});
    }
}

void destroySplit(PanelSplit& split) {
    for (SDL_Texture* t : {split.bands, split.sides, split.middle})
        if (t) SDL_DestroyTexture(t);
    // Cleared so that a second call finds nothing to destroy.
    split.bands = split.sides = split.middle = nullptr;
}

} // namespace desktop
