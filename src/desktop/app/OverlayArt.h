#pragma once
#include "desktop/app/Shapes.h"
#include "draw/Image.h"
#include "draw/Painter.h"

#include <SDL.h>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// A piece painted for one box of the overlays, at that box's size: copied unscaled, it costs the
/// software renderer a fraction of what nine stretched slices of a small picture would.
struct SizedPiece {
    std::string name;
    int width = 0;
    int height = 0;
    /// Pixels per design unit of paint.
    float scale = 1.0f;
    /// Paints the piece in design units, within width / scale x height / scale.
    std::function<void(draw::Painter&)> paint;
    /// Pixels from each edge within which the piece has its rounded corners and rims: inside them it is solid.
    int rim = 0;
};

/// The pictures the SDK overlays are drawn with, from the game's own sprite recipes. They are painted
/// on a thread of their own as the app starts, so that the first advertisement costs its frame no
/// painting, and uploaded the first time one is drawn.
class OverlayArt {
public:
    /// Art drawn with renderer: the sprites the overlays show, painted at scale times their size on a
    /// 720-pixel-high screen, and the sized pieces.
    OverlayArt(SDL_Renderer& renderer, float scale, std::vector<SizedPiece> sized);
    ~OverlayArt();
    OverlayArt(const OverlayArt&) = delete;
    OverlayArt& operator=(const OverlayArt&) = delete;

    /// Uploads one painted picture, if one is waiting: called every frame, the uploads are spread over
    /// the frames after the painting ends, long before an overlay first needs them.
    void uploadSome();
    /// Copies the picture of name over box, its alpha multiplied by alpha.
    void draw(std::string_view name, const Box& box, Uint8 alpha = 255);
    /// Copies a sized piece at its own size, centred on box's centre: its solid middle unblended.
    void drawSized(std::string_view name, const Box& box);

    /// The size of name's picture as painted, in logical pixels; zero for a piece it does not have.
    SDL_Point size(std::string_view name);

private:
    struct Piece {
        std::string name;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int rim = 0;
    };
    /// A painted picture and its rim, before it is uploaded.
    struct Painted {
        std::string name;
        draw::Image image;
        bool opaque = false;
        int rim = 0;
    };

    static std::vector<Painted> paintAll(float scale, const std::vector<SizedPiece>& sized);
    /// The uploaded piece of name, or none; uploads all that wait the first time one is asked for.
    const Piece* piece(std::string_view name);
    /// Takes the painted pictures, waiting for them if wait; false when they are not painted yet.
    bool takePainted(bool wait);
    void upload(const Painted& painted);

    SDL_Renderer& renderer_;
    std::future<std::vector<Painted>> painting_;
    /// Painted and not uploaded yet, last first.
    std::vector<Painted> waiting_;
    std::vector<Piece> pieces_;
};

} // namespace desktop
