#pragma once
#include <SDL.h>
#include <optional>

namespace engine {
class Engine;
}

namespace desktop {

/// Where the pad's focus shows, around the focused button in logical pixels; none while no button has
/// the focus.
std::optional<SDL_FRect> focusRing(const engine::Engine& engine);

/// Draws the focus: a gold frame a little outside the button, with a dark edge inside it that keeps it
/// readable over light and dark buttons alike.
void drawFocusRing(SDL_Renderer& renderer, const SDL_FRect& ring);

} // namespace desktop
