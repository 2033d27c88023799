/*
 * Redraws scaled, tinted and faded pictures on the processor, into one streaming texture per id.
 * The first lay of an id reads its picture's pixels back through a render target and keeps them;
 * later ones only choose source columns and rows and write the result into the locked texture. A
 * changed picture therefore shows only after forget. Each lay stamps its frame number, by which
 * dropLaidBefore finds the pieces no longer in use.
 */
#include "desktop/app/MovingPieces.h"

#include "desktop/app/TextureFormats.h"

#include <algorithm>

namespace desktop {
namespace {

/// Where each of count pixels samples a line of length pixels: the nearest to its centre, in the renderer's
/// 16.16 steps for a scaled copy.
void sampleAt(std::vector<int>& at, int count, int length) {
    // Two pixels over a line of 4 sample 1 and 3; four over a line of 2 sample 0, 0, 1, 1. count
    // must not be zero, which lay checks beforehand.
    const Uint32 step = (Uint32(length) << 16) / Uint32(count);
    at.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        at[size_t(i)] = int((step / 2 + Uint32(i) * step) >> 16);
}

/// A row of ARGB pixels from source at columns, with tint's colour and alpha weighed in as the renderer
/// weighs a modulation in: truncated, channel by channel.
void layRow(Uint32* row, const Uint32* source, const std::vector<int>& columns, Uint32 tint, Uint8 alpha) {
    const Uint32 r = tint >> 24, g = (tint >> 16) & 0xff, b = (tint >> 8) & 0xff;
    const size_t width = columns.size();
    // A white tint would leave each colour as it is, so only alpha is weighed in: 200 at an alpha
    // of 128 becomes 100.
    if (r == 255 && g == 255 && b == 255) {
        for (size_t x = 0; x < width; ++x) {
            const Uint32 p = source[columns[x]];
            row[x] = (p & 0x00ffffffu) | ((p >> 24) * alpha / 255) << 24;
        }
        return;
    }
    for (size_t x = 0; x < width; ++x) {
        const Uint32 p = source[columns[x]];
        row[x] = ((p >> 24) * alpha / 255) << 24 | (((p >> 16) & 0xff) * r / 255) << 16 |
                 (((p >> 8) & 0xff) * g / 255) << 8 | ((p & 0xff) * b / 255);
    }
}

} // namespace

MovingPieces::MovingPieces(SDL_Renderer& renderer) : renderer_(renderer) {}

// The textures belong to the renderer, so this object must go before it does.
MovingPieces::~MovingPieces() {
    for (auto& [id, piece] : pieces_)
        release(piece);
}

SDL_Texture* MovingPieces::lay(const std::string& id, SDL_Texture* picture, const Fit& fit, Uint8 alpha, long frame) {
    if (!picture || fit.width <= 0 || fit.height <= 0) return nullptr;
    auto it = pieces_.find(id);
    if (it == pieces_.end()) {
        it = pieces_.emplace(id, Piece{}).first;
        // A failed read leaves no entry behind, so holds stays false and the next lay tries again.
        if (!readBack(picture, it->second)) {
            pieces_.erase(it);
            return nullptr;
        }
    }
    Piece& piece = it->second;
    piece.lastFrame = frame;
    if (!makeRoom(piece, fit.width, fit.height)) return nullptr;
    const SDL_Rect part{0, 0, fit.width, fit.height};
    void* pixels = nullptr;
    int pitch = 0;
    // A locked texture's old pixels are not to be relied on, so the loop below writes every pixel
    // of the part. Its rows lie pitch bytes apart, which may be more than the fit's width.
    if (SDL_LockTexture(piece.texture, &part, &pixels, &pitch) != 0) return nullptr;
    // Sampled rather than filtered: a filter costs several times the rest of the copy, and a piece on the
    // move is shown at each size for a frame or two.
    sampleAt(columns_, fit.width, piece.width);
    // Mirroring only turns the list of columns round: 1, 3 becomes 3, 1.
    if (fit.flipX) std::reverse(columns_.begin(), columns_.end());
    sampleAt(rows_, fit.height, piece.height);
    for (int y = 0; y < fit.height; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + size_t(y) * size_t(pitch));
        layRow(row, piece.source.data() + size_t(rows_[size_t(y)]) * size_t(piece.width), columns_, fit.tint, alpha);
    }
    SDL_UnlockTexture(piece.texture);
    return piece.texture;
}

// SDL reads pixels back only from a render target, so the picture is first copied into a temporary
// one. Blending and modulation are neutral for that copy, to get the picture's own colours and
// alpha, and are restored afterwards.
bool MovingPieces::readBack(SDL_Texture* texture, Piece& piece) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
    SDL_Texture* target = makeTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_Texture* previous = SDL_GetRenderTarget(&renderer_);
    SDL_SetRenderTarget(&renderer_, target);
    piece.source.resize(size_t(w) * size_t(h));
    // The read must come before the previous target is set again, as it takes its pixels from the
    // current one.
    const bool read = SDL_RenderCopy(&renderer_, texture, nullptr, nullptr) == 0 &&
                      SDL_RenderReadPixels(&renderer_, nullptr, kTextureFormat, piece.source.data(), w * 4) == 0;
    SDL_SetRenderTarget(&renderer_, previous);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_DestroyTexture(target);
    piece.width = w;
    piece.height = h;
    return read;
}

// The room only grows: one of 40 x 20 asked for 30 x 50 becomes 40 x 50, so a pulsing piece soon
// stops needing new textures. Growing destroys the old texture, and with it any pointer lay
// returned for this id.
bool MovingPieces::makeRoom(Piece& piece, int width, int height) {
    if (piece.texture && width <= piece.roomWidth && height <= piece.roomHeight) return true;
    if (piece.texture) SDL_DestroyTexture(piece.texture);
    piece.roomWidth = std::max(width, piece.roomWidth);
    piece.roomHeight = std::max(height, piece.roomHeight);
    piece.texture =
        makeTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STREAMING, piece.roomWidth, piece.roomHeight);
    return piece.texture != nullptr;
}

void MovingPieces::release(Piece& piece) {
    if (piece.texture) SDL_DestroyTexture(piece.texture);
    piece.texture = nullptr;
}

void MovingPieces::forget(const std::string& id) {
    const auto it = pieces_.find(id);
    if (it == pieces_.end()) return;
    release(it->second);
    pieces_.erase(it);
}

void MovingPieces::dropLaidBefore(long before) {
    for (auto it = pieces_.begin(); it != pieces_.end();) {
        // The frame named is itself kept: with before at 100, a piece laid in 100 stays and one
        // from 99 goes.
        if (it->second.lastFrame >= before) {
            ++it;
            continue;
        }
        release(it->second);
        it = pieces_.erase(it);
    }
}

} // namespace desktop
