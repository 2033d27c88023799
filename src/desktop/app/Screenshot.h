#pragma once
#include "draw/Image.h"

#include <SDL.h>
#include <optional>
#include <string>

namespace desktop {

/// The renderer's whole output (letterbox bars included) as an opaque RGBA image; none if SDL cannot
/// read it. Call it before presenting: after a present the back buffer's content is undefined.
std::optional<draw::Image> readScreen(SDL_Renderer& renderer);

/// Reads the screen and writes it as a PNG file; an error message on failure.
std::optional<std::string> saveScreenshot(SDL_Renderer& renderer, const std::string& path);

} // namespace desktop
