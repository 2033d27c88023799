#pragma once
#include "desktop/app/SceneRenderer.h"

#include <SDL.h>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace desktop {

/// A summary of what a frame shows: every piece's picture, its rectangle in whole pixels, its tint and
/// its text, as the scene renderer lays them. Two frames of one signature look alike, so the second need
/// not be drawn: motion of less than a pixel, a tint's change of less than one step in sixty-four, and
/// whatever changes under an opaque cover change nothing on the screen.
class FrameSignature {
public:
    /// The signature of the engine's scene as it would be drawn now, leaving out what the covers of the
    /// last draw hide (see SceneRenderer::coversLast).
    static FrameSignature of(const engine::Engine& engine, const std::vector<SceneRenderer::Cover>& covers);

    /// Adds a text drawn over the scene (the notice): it is part of what is shown.
    void addText(std::string_view text);
    /// Adds a frame drawn over the scene (the pad's focus).
    void addFrame(const SDL_FRect& rect) { mix(rect); }

    bool operator==(const FrameSignature&) const = default;

private:
    FrameSignature(const std::vector<SceneRenderer::Cover>* covers) : covers_(covers) {}
    /// Starts the next piece in drawing order, lying within extent; false when a cover hides it wholly.
    bool shows(const SDL_Rect& extent);
    void sprite(const engine::Sprite& sprite, float stepFraction);
    void element(const engine::Canvas& canvas, const engine::GameObject& object);
    void mix(std::uint64_t value);
    void mix(std::string_view text);
    void mix(SDL_Color colour);
    /// A rectangle as the renderer places it: truncated to whole pixels, and rounded for nine slices.
    void mix(const SDL_FRect& rect);

    std::uint64_t hash_ = 14695981039346656037ull;
    const std::vector<SceneRenderer::Cover>* covers_;
    size_t piece_ = 0;
};

} // namespace desktop
