#pragma once
#include <SDL.h>

namespace desktop {

/// The format of translucent textures: the window surface's, so that copies need no conversion.
inline constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
/// The same pixels without alpha, for opaque pictures: the software renderer lays one translucently
/// with a single alpha for the whole copy, several times faster than weighing each pixel by its own.
inline constexpr Uint32 kOpaqueTextureFormat = SDL_PIXELFORMAT_RGB888;

} // namespace desktop
