#pragma once
#include "draw/Rgba.h"
#include "platform/Color.h"

#include <SDL.h>

namespace desktop {

/// The one outline weight of panels and buttons, in logical pixels.
inline constexpr float kOutlineWeight = 3.0f;

/// A rectangle in logical pixels, by its centre and size.
struct Box {
    float centreX = 0;
    float centreY = 0;
    float width = 0;
    float height = 0;

    SDL_FRect rect() const { return {centreX - width / 2, centreY - height / 2, width, height}; }
    /// Whether a logical pixel lies inside.
    bool contains(float x, float y) const {
        return x >= centreX - width / 2 && x <= centreX + width / 2 && y >= centreY - height / 2 &&
               y <= centreY + height / 2;
    }
};

/// The 8-bit form of an engine colour.
SDL_Color toSdl(const engine::Color& colour);
/// The 8-bit form of a palette colour.
SDL_Color toSdl(const draw::Rgba& colour);

/// Fills a box with a colour, blending by its alpha.
void fillBox(SDL_Renderer& renderer, const Box& box, SDL_Color colour);
/// Fills a box and rims it with the outline weight.
void panel(SDL_Renderer& renderer, const Box& box, SDL_Color fill, SDL_Color rim);
/// Fills a disc of radius around a centre.
void fillDisc(SDL_Renderer& renderer, float centreX, float centreY, float radius, SDL_Color colour);

} // namespace desktop
