#pragma once
#include "desktop/app/Shapes.h"

#include <SDL.h>
#include <map>

namespace desktop {

/// Lays one colour translucently over a box, such as the dimming behind a dialog. A blended fill weighs
/// every pixel apart in the software renderer; a strip of the colour without an alpha channel, copied at
/// one alpha, takes a third of the time. The strips are small and kept for each colour used.
class ColourVeil {
public:
    /// Draws with renderer.
    explicit ColourVeil(SDL_Renderer& renderer);
    ~ColourVeil();
    ColourVeil(const ColourVeil&) = delete;
    ColourVeil& operator=(const ColourVeil&) = delete;

    /// Covers box (whole pixels, as a fill would) with colour at its alpha; an opaque colour is a plain fill.
    void draw(const Box& box, SDL_Color colour);

private:
    SDL_Texture* strip(SDL_Color colour, int width);

    SDL_Renderer& renderer_;
    /// By packed RGB; each as wide as the widest box asked for.
    std::map<Uint32, SDL_Texture*> strips_;
};

} // namespace desktop
