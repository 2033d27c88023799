#pragma once
#include <SDL.h>

namespace desktop {

/// The format of translucent textures: the window surface's, so that copies need no conversion.
inline constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
/// The same pixels without alpha, for opaque pictures: the software renderer lays one translucently
/// with a single alpha for the whole copy, several times faster than weighing each pixel by its own.
inline constexpr Uint32 kOpaqueTextureFormat = SDL_PIXELFORMAT_RGB888;

/// A texture for the art: blended over what lies under it, and filtered when it is shown scaled. None
/// for an empty size, or when the renderer cannot make it.
inline SDL_Texture* makeTexture(SDL_Renderer& renderer, Uint32 format, int access, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(&renderer, format, access, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

} // namespace desktop
