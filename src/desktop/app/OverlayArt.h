#pragma once
#include "desktop/app/Shapes.h"
#include "draw/Image.h"

#include <SDL.h>
#include <future>
#include <string_view>
#include <vector>

namespace desktop {

/// The pictures the SDK overlays are drawn with, from the game's own sprite recipes. They are painted
/// on a thread of their own as the app starts, so that the first advertisement costs its frame no
/// painting, and uploaded the first time one is drawn.
class OverlayArt {
public:
    /// Art drawn with renderer, painted at scale times each piece's size on a 720-pixel-high screen.
    OverlayArt(SDL_Renderer& renderer, float scale);
    ~OverlayArt();
    OverlayArt(const OverlayArt&) = delete;
    OverlayArt& operator=(const OverlayArt&) = delete;

    /// Copies the picture of id over box, its alpha multiplied by alpha.
    void draw(std::string_view id, const Box& box, Uint8 alpha = 255);
    /// Stretches the picture of id over box by nine slices: the corners keep their painted size.
    void drawSliced(std::string_view id, const Box& box);

    /// Pixels from each edge of id's picture that hold its corners; 0 for a piece it does not have.
    int slice(std::string_view id);
    /// The size of id's picture as painted, in logical pixels; zero for a piece it does not have.
    SDL_Point size(std::string_view id);

private:
    struct Piece {
        std::string_view id;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        /// Pixels from each edge that hold the corners; 0 for a picture stretched whole.
        int slice = 0;
    };

    /// The uploaded piece of id, or none; uploads them all the first time.
    const Piece* piece(std::string_view id);
    void upload();

    SDL_Renderer& renderer_;
    float scale_;
    std::future<std::vector<draw::Image>> painting_;
    std::vector<Piece> pieces_;
};

} // namespace desktop
