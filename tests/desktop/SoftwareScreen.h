#pragma once
#include <SDL.h>
#include <memory>

/// A small surface and the software renderer drawing on it, as the headless game draws: no window, no
/// display. The renderer goes before its surface.
struct SoftwareScreen {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                           SDL_DestroyRenderer};
};
