/*
 * Draws boxes, rimmed panels and discs with SDL's filled rectangles, after turning float colours
 * into 8-bit ones. Each shape sets the renderer's blend mode and draw colour before it draws, so
 * it relies on nothing the previous draw left there.
 */
#include "desktop/app/Shapes.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

// Clamped first, as a channel above 1 would wrap round in a byte: 1.2 gives 255, and 0.5 gives
// 127.5, rounded to 128.
Uint8 toByte(float channel) { return Uint8(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

void setColour(SDL_Renderer& renderer, SDL_Color colour) {
    SDL_SetRenderDrawBlendMode(&renderer, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer, colour.r, colour.g, colour.b, colour.a);
}

} // namespace

SDL_Color toSdl(const engine::Color& colour) {
    return {toByte(colour.r), toByte(colour.g), toByte(colour.b), toByte(colour.a)};
}

SDL_Color toSdl(const draw::Rgba& colour) {
    return {toByte(colour.r), toByte(colour.g), toByte(colour.b), toByte(colour.a)};
}

void fillBox(SDL_Renderer& renderer, const Box& box, SDL_Color colour) {
    setColour(renderer, colour);
    const SDL_FRect r = box.rect();
    SDL_RenderFillRectF(&renderer, &r);
}

void panel(SDL_Renderer& renderer, const Box& box, SDL_Color fill, SDL_Color rim) {
    fillBox(renderer, box, fill);
    setColour(renderer, rim);
    const SDL_FRect r = box.rect();
    const float w = kOutlineWeight;
    // The strips are measured inwards from the box's edges, so the rim covers fill rather than
    // adding size.
    const SDL_FRect edges[4] = {
        {r.x, r.y, r.w, w}, {r.x, r.y + r.h - w, r.w, w}, {r.x, r.y, w, r.h}, {r.x + r.w - w, r.y, w, r.h}};
    SDL_RenderFillRectsF(&renderer, edges, 4);
}

void fillDisc(SDL_Renderer& renderer, float centreX, float centreY, float radius, SDL_Color colour) {
    setColour(renderer, colour);
    // One span per row: the software renderer fills spans much faster than it draws points.
    for (float dy = -radius; dy <= radius; dy += 1.0f) {
        // Half the chord at this row: radius 5 at dy 3 gives 4, a span 8 wide. The floor of zero
        // keeps a rounding error from handing sqrt a negative.
        const float half = std::sqrt(std::max(0.0f, radius * radius - dy * dy));
        const SDL_FRect span{centreX - half, centreY + dy, 2 * half, 1.0f};
        SDL_RenderFillRectF(&renderer, &span);
    }
}

} // namespace desktop
