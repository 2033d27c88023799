/*
 * Places and draws the mark around the button that has the focus. focusRing works out the
 * rectangle from the button's place on its canvas, and drawFocusRing paints it as two nested
 * frames of four filled bars each.
 */
#include "desktop/app/FocusRing.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"

namespace desktop {
namespace {

constexpr float kMargin = 8;
constexpr float kThickness = 5;
constexpr SDL_Color kGold{255, 206, 84, 255};
constexpr SDL_Color kEdge{24, 14, 40, 220};

void frame(SDL_Renderer& renderer, SDL_FRect r, float thickness, SDL_Color colour) {
    SDL_SetRenderDrawColor(&renderer, colour.r, colour.g, colour.b, colour.a);
    const SDL_FRect sides[4] = {
        {r.x, r.y, r.w, thickness},
        {r.x, r.y + r.h - thickness, r.w, thickness},
        {r.x, r.y, thickness, r.h},
        {r.x + r.w - thickness, r.y, thickness, r.h},
    };
    SDL_RenderFillRectsF(&renderer, sides, 4);
}

} // namespace

std::optional<SDL_FRect> focusRing(const engine::Engine& engine) {
    const engine::Button* button = engine.controls().focused(engine);
    if (!button) return std::nullopt;
    const engine::Canvas* canvas = engine::Canvas::of(button->gameObject());
    if (!canvas) return std::nullopt;
    const engine::Vec2 centre = button->screenCentre();
    const engine::Vec2 half = canvas->halfExtent(button->gameObject(), button->size);
    // The margin is added on both sides: a centre of 100 and a half width of 40 give x = 52 and a
    // width of 96.
    return SDL_FRect{centre.x - half.x - kMargin, centre.y - half.y - kMargin, 2 * (half.x + kMargin),
                     2 * (half.y + kMargin)};
}

void drawFocusRing(SDL_Renderer& renderer, const SDL_FRect& ring) {
    SDL_BlendMode before;
    SDL_GetRenderDrawBlendMode(&renderer, &before);
    // kEdge is translucent, so it needs blending; the caller's mode is put back at the end.
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    frame(renderer, ring, kThickness, kGold);
    // Gold takes 5 of the margin's 8 and the dark edge 2 more, which leaves 1 clear before the
    // button.
    const SDL_FRect inner{ring.x + kThickness, ring.y + kThickness, ring.w - 2 * kThickness, ring.h - 2 * kThickness};
    frame(renderer, inner, 2, kEdge);
    SDL_SetRenderDrawBlendMode(&renderer, before);
}

} // namespace desktop
