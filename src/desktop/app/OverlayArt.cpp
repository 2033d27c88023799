#include "desktop/app/OverlayArt.h"

#include "desktop/app/TextureFormats.h"
#include "draw/Bands.h"
#include "scenes/art/ArtIds.h"
#include "scenes/art/HubSprites.h"
#include "scenes/art/SdkSprites.h"
#include "scenes/art/SpriteCatalog.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace desktop {
namespace {

/// A sprite of an overlay and the scale it is painted at, for a 720-pixel-high screen.
struct Wanted {
    Overlay overlay;
    std::string_view id;
    float scale;
};

/// Every sprite the overlays draw, at the size they draw it: copied unscaled, a picture stays as sharp
/// as its recipe paints it.
constexpr std::array kWanted{
    Wanted{Overlay::Advertisement, art::ids::kSky, 1.0f},
    Wanted{Overlay::Advertisement, art::ids::kSoul, 2.0f},
    Wanted{Overlay::Advertisement, art::ids::kSoulCoin, 2.0f},
    Wanted{Overlay::Advertisement, sdksprites::Halo, 1.5f},
    Wanted{Overlay::Advertisement, sdksprites::CountdownDial, 0.75f},
    Wanted{Overlay::Advertisement, sdksprites::Close, 0.75f},
    Wanted{Overlay::Leaderboard, hubsprites::Leaderboard, 0.55f},
    Wanted{Overlay::SignIn, hubsprites::SignIn, 0.55f},
};

/// In the window surface's own format a copy needs no conversion, and a plain one goes row by row.
Uint32 formatOf(bool opaque) { return opaque ? kOpaqueTextureFormat : kTextureFormat; }

/// Puts the image's bytes in the format of its texture, on the painting thread: the upload on the main
/// thread is then a plain copy.
void convert(draw::Image& image, bool opaque) {
    std::vector<Uint8> converted(image.bytes().size());
    SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, image.bytes().data(), image.pitch(),
                      formatOf(opaque), converted.data(), image.pitch());
    std::copy(converted.begin(), converted.end(), image.data());
}

SDL_Texture* texture(SDL_Renderer& renderer, const draw::Image& converted, bool opaque) {
    if (converted.width() == 0) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(&renderer, formatOf(opaque), SDL_TEXTUREACCESS_STATIC, converted.width(), converted.height());
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, converted.bytes().data(), converted.pitch());
    // A backdrop is solid: copied without blending, it costs the software renderer a third as much.
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return t;
}

} // namespace

OverlayArt::OverlayArt(SDL_Renderer& renderer, float scale, std::vector<SizedPiece> sized)
    : renderer_(renderer), scale_(scale), sized_(std::move(sized)) {}

OverlayArt::~OverlayArt() {
    for (Set& set : sets_) {
        if (set.painting.valid()) set.painting.wait();
        release(set);
    }
}

std::vector<OverlayArt::Painted> OverlayArt::paint(Overlay overlay, float scale, const std::vector<SizedPiece>& sized) {
    std::vector<Painted> painted;
    for (const Wanted& w : kWanted) {
        if (w.overlay != overlay) continue;
        const art::SpriteRecipe* recipe = art::findSprite(w.id);
        painted.push_back({std::string(w.id), recipe ? art::paintSprite(*recipe, w.scale * scale) : draw::Image{},
                           recipe && recipe->cover == art::Cover::Backdrop, 0});
    }
    for (const SizedPiece& s : sized)
        if (s.overlay == overlay)
            painted.push_back({s.name,
                               draw::paintInBands(s.width, s.height, draw::Transform{{0, 0}, s.scale}, s.paint,
                                                  draw::Rounding::Dithered),
                               false, s.rim});
    for (Painted& p : painted)
        convert(p.image, p.opaque);
    return painted;
}

void OverlayArt::showOnly(const std::array<bool, kOverlayCount>& shown) {
    for (std::size_t i = 0; i < kOverlayCount; ++i) {
        Set& set = sets_[i];
        if (shown[i]) {
            if (!set.uploaded && !set.painting.valid())
                set.painting = std::async(std::launch::async, [overlay = Overlay(i), scale = scale_, this] {
                    return paint(overlay, scale, sized_);
                });
            continue;
        }
        release(set);
        // Closed before its pictures came: they are let go as they come, never waited for.
        if (set.painting.valid() && set.painting.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            set.painting.get();
    }
}

bool OverlayArt::ready(Overlay overlay, bool wait) {
    Set& set = setOf(overlay);
    if (set.uploaded) return true;
    if (!set.painting.valid()) return false;
    if (!wait && set.painting.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    for (const Painted& p : set.painting.get())
        set.pieces.push_back({p.name, texture(renderer_, p.image, p.opaque), p.image.width(), p.image.height(), p.rim});
    set.uploaded = true;
    return true;
}

void OverlayArt::release(Set& set) {
    for (const Piece& p : set.pieces)
        if (p.texture) SDL_DestroyTexture(p.texture);
    set.pieces.clear();
    set.uploaded = false;
}

const OverlayArt::Piece* OverlayArt::piece(std::string_view name) const {
    for (const Set& set : sets_) {
        const auto found =
            std::find_if(set.pieces.begin(), set.pieces.end(), [name](const Piece& p) { return p.name == name; });
        if (found != set.pieces.end() && found->texture) return &*found;
    }
    return nullptr;
}

SDL_Point OverlayArt::size(std::string_view name) const {
    const Piece* p = piece(name);
    return p ? SDL_Point{p->width, p->height} : SDL_Point{0, 0};
}

void OverlayArt::draw(std::string_view name, const Box& box, Uint8 alpha) {
    const Piece* p = piece(name);
    if (!p) return;
    SDL_SetTextureAlphaMod(p->texture, alpha);
    const SDL_FRect at = box.rect();
    SDL_RenderCopyF(&renderer_, p->texture, nullptr, &at);
    SDL_SetTextureAlphaMod(p->texture, 255);
}

void OverlayArt::drawSized(std::string_view name, const Box& box) {
    const Piece* p = piece(name);
    if (!p) return;
    const int left = int(std::lround(box.centreX - float(p->width) / 2));
    const int top = int(std::lround(box.centreY - float(p->height) / 2));
    const int r = std::min({p->rim, p->width / 2, p->height / 2});
    const int w = p->width, h = p->height;
    // The rims blend over what lies beneath; the solid middle, most of a panel's pixels, is only copied.
    const std::array<SDL_Rect, 4> rims{SDL_Rect{0, 0, w, r}, SDL_Rect{0, h - r, w, r}, SDL_Rect{0, r, r, h - 2 * r},
                                       SDL_Rect{w - r, r, r, h - 2 * r}};
    for (const SDL_Rect& from : rims) {
        const SDL_Rect to{left + from.x, top + from.y, from.w, from.h};
        SDL_RenderCopy(&renderer_, p->texture, &from, &to);
    }
    const SDL_Rect middle{r, r, w - 2 * r, h - 2 * r};
    const SDL_Rect to{left + r, top + r, middle.w, middle.h};
    SDL_SetTextureBlendMode(p->texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(&renderer_, p->texture, &middle, &to);
    SDL_SetTextureBlendMode(p->texture, SDL_BLENDMODE_BLEND);
}

} // namespace desktop
