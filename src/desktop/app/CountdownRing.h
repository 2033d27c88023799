#pragma once
#include "desktop/app/Shapes.h"

#include <SDL.h>

namespace desktop {

/// The advertisement's countdown ring, painted by the game's own rasterizer as it drains: soft edges and
/// round ends at every length, where a fan of triangles would cut it with hard steps. It is repainted
/// only when it has shrunk by a visible step, a picture the size of the dial.
class CountdownRing {
public:
    explicit CountdownRing(SDL_Renderer& renderer);
    ~CountdownRing();
    CountdownRing(const CountdownRing&) = delete;
    CountdownRing& operator=(const CountdownRing&) = delete;

    /// Draws the ring over the dial in box, holding fraction of a turn clockwise from the top.
    void draw(const Box& box, float fraction);
    /// How many times the ring has been painted (for tests of its cost).
    int paints() const { return paints_; }

private:
    void repaint(int width, int height, int step);

    SDL_Renderer& renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    /// The step of the turn last painted, or -1.
    int step_ = -1;
    int paints_ = 0;
};

} // namespace desktop
