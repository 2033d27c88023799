/*
 * Keeps one picture of a countdown ring in a streaming texture and copies it over the dial. Each
 * draw turns the box and fraction into whole pixels and a step, and repaints only when one of
 * these differs from the stored values.
 */
#include "desktop/app/CountdownRing.h"

#include "desktop/app/TextureFormats.h"
#include "draw/Bands.h"
#include "scenes/art/SdkArt.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

/// Steps of a whole turn: a step moves the ring's end by less than a pixel on a 90-pixel dial, so finer
/// ones would repaint it with nothing to show.
constexpr int kSteps = 240;

} // namespace

CountdownRing::CountdownRing(SDL_Renderer& renderer) : renderer_(renderer) {}

CountdownRing::~CountdownRing() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void CountdownRing::draw(const Box& box, float fraction) {
    const int width = int(std::lround(box.width)), height = int(std::lround(box.height));
    // Rounding up keeps a sliver visible until the time is truly out: 0.001 gives 0.24, so step 1,
    // and only 0 or less gives step 0, which draws nothing.
    const int step = int(std::ceil(std::clamp(fraction, 0.0f, 1.0f) * kSteps));
    if (width <= 0 || height <= 0 || step == 0) return;
    if (step != step_ || width != width_ || height != height_) repaint(width, height, step);
    if (!texture_) return;
    const SDL_FRect at = box.rect();
    SDL_RenderCopyF(&renderer_, texture_, nullptr, &at);
}

void CountdownRing::repaint(int width, int height, int step) {
    if (width != width_ || height != height_) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(&renderer_, kTextureFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        width_ = width;
        height_ = height;
    }
    if (!texture_) return;
    // Painted from the step, not the caller's fraction, so one step always means one picture.
    const float fraction = float(step) / kSteps;
    const draw::Image image = draw::paintInBands(
        width, height, draw::Transform{{0, 0}, float(width) / float(art::kDialSize)},
        [fraction](draw::Painter& p) { art::drawCountdownRing(p, fraction); }, draw::Rounding::Nearest);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
    // The locked rows may be padded, so the texture's own pitch is passed beside the image's.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, image.bytes().data(), image.pitch(), kTextureFormat,
                      pixels, pitch);
    SDL_UnlockTexture(texture_);
    step_ = step;
    ++paints_;
}

} // namespace desktop
