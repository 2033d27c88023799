#include "desktop/app/OverlayArt.h"

#include "desktop/app/TextureFormats.h"
#include "scenes/art/ArtIds.h"
#include "scenes/art/HubSprites.h"
#include "scenes/art/SdkSprites.h"
#include "scenes/art/SpriteCatalog.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace desktop {
namespace {

/// A piece of the overlays and the scale it is painted at, for a 720-pixel-high screen.
struct Wanted {
    std::string_view id;
    float scale;
};

/// Every piece the overlays draw, at the size they draw it: copied unscaled, a picture stays as sharp as
/// its recipe paints it.
constexpr std::array kWanted{
    Wanted{art::ids::kSky, 1.0f},     Wanted{art::ids::kPanel, 1.0f},         Wanted{art::ids::kButton, 0.8f},
    Wanted{art::ids::kSoul, 2.0f},    Wanted{art::ids::kSoulCoin, 2.0f},      Wanted{sdksprites::CountdownDial, 0.75f},
    Wanted{sdksprites::Halo, 1.5f},   Wanted{sdksprites::Close, 0.75f},       Wanted{sdksprites::Row, 1.0f},
    Wanted{sdksprites::OwnRow, 1.0f}, Wanted{hubsprites::Leaderboard, 0.55f}, Wanted{hubsprites::SignIn, 0.55f},
};

std::vector<draw::Image> paintAll(float scale) {
    std::vector<draw::Image> images;
    for (const Wanted& w : kWanted)
        images.push_back(art::makeSprite(w.id, w.scale * scale).value_or(draw::Image{}));
    return images;
}

SDL_Texture* texture(SDL_Renderer& renderer, const draw::Image& image, bool opaque) {
    if (image.width() == 0) return nullptr;
    // In the window surface's own format a copy needs no conversion, and a plain one goes row by row.
    const Uint32 format = opaque ? kOpaqueTextureFormat : kTextureFormat;
    SDL_Texture* t = SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!t) return nullptr;
    std::vector<Uint8> pixels(image.bytes().size());
    SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, image.bytes().data(), image.pitch(),
                      format, pixels.data(), image.pitch());
    SDL_UpdateTexture(t, nullptr, pixels.data(), image.pitch());
    // A backdrop is solid: copied without blending, it costs the software renderer a third as much.
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return t;
}

} // namespace

OverlayArt::OverlayArt(SDL_Renderer& renderer, float scale)
    : renderer_(renderer), scale_(scale), painting_(std::async(std::launch::async, paintAll, scale)) {}

OverlayArt::~OverlayArt() {
    if (painting_.valid()) painting_.wait();
    for (const Piece& p : pieces_)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

void OverlayArt::upload() {
    const std::vector<draw::Image> images = painting_.get();
    for (size_t i = 0; i < kWanted.size(); ++i) {
        const art::SpriteRecipe* recipe = art::findSprite(kWanted[i].id);
        const int slice = recipe ? int(std::lround(float(recipe->slice) * kWanted[i].scale * scale_)) : 0;
        const bool opaque = recipe && recipe->cover == art::Cover::Backdrop;
        pieces_.push_back(
            {kWanted[i].id, texture(renderer_, images[i], opaque), images[i].width(), images[i].height(), slice});
    }
}

const OverlayArt::Piece* OverlayArt::piece(std::string_view id) {
    if (painting_.valid()) upload();
    const auto found = std::find_if(pieces_.begin(), pieces_.end(), [id](const Piece& p) { return p.id == id; });
    return found != pieces_.end() && found->texture ? &*found : nullptr;
}

SDL_Point OverlayArt::size(std::string_view id) {
    const Piece* p = piece(id);
    return p ? SDL_Point{p->width, p->height} : SDL_Point{0, 0};
}

int OverlayArt::slice(std::string_view id) {
    const Piece* p = piece(id);
    return p ? p->slice : 0;
}

void OverlayArt::draw(std::string_view id, const Box& box, Uint8 alpha) {
    const Piece* p = piece(id);
    if (!p) return;
    SDL_SetTextureAlphaMod(p->texture, alpha);
    const SDL_FRect at = box.rect();
    SDL_RenderCopyF(&renderer_, p->texture, nullptr, &at);
    SDL_SetTextureAlphaMod(p->texture, 255);
}

void OverlayArt::drawSliced(std::string_view id, const Box& box) {
    const Piece* p = piece(id);
    if (!p) return;
    const SDL_FRect at = box.rect();
    const float s = float(p->slice);
    const int is = p->slice;
    // Source and destination edges of the three columns and rows.
    const std::array<int, 4> sx{0, is, p->width - is, p->width};
    const std::array<int, 4> sy{0, is, p->height - is, p->height};
    const std::array<float, 4> dx{at.x, at.x + s, at.x + at.w - s, at.x + at.w};
    const std::array<float, 4> dy{at.y, at.y + s, at.y + at.h - s, at.y + at.h};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect from{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            const SDL_FRect to{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
            if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            // The middle of a panel is solid: copied without blending, it costs the software renderer a
            // third as much, and it is most of the panel's pixels.
            const bool middle = row == 1 && column == 1;
            if (middle) SDL_SetTextureBlendMode(p->texture, SDL_BLENDMODE_NONE);
            SDL_RenderCopyF(&renderer_, p->texture, &from, &to);
            if (middle) SDL_SetTextureBlendMode(p->texture, SDL_BLENDMODE_BLEND);
        }
}

} // namespace desktop
