#pragma once
#include "desktop/app/Shapes.h"
#include "draw/Image.h"
#include "draw/Painter.h"

#include <SDL.h>
#include <array>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// An overlay of the SDKs: its pictures are painted when it shows and let go when it closes.
enum class Overlay { Advertisement, SignIn, Leaderboard };
inline constexpr std::size_t kOverlayCount = 3;

/// A piece painted for one box of the overlays, at that box's size: copied unscaled, it costs the
/// software renderer a fraction of what nine stretched slices of a small picture would.
struct SizedPiece {
    Overlay overlay = Overlay::SignIn;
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

/// The pictures the SDK overlays are drawn with, from the game's own sprite recipes. An overlay's are
/// painted on a thread of their own when it shows, so that no frame paints, and uploaded once painted;
/// until then the overlay is not drawn (a frame or two). They go when it closes: a leaderboard's panel
/// is two megabytes that most of a session never shows.
class OverlayArt {
public:
    /// Art drawn with renderer: the sprites the overlays show, painted at scale times their size on a
    /// 720-pixel-high screen, and the sized pieces.
    OverlayArt(SDL_Renderer& renderer, float scale, std::vector<SizedPiece> sized);
    ~OverlayArt();
    OverlayArt(const OverlayArt&) = delete;
    OverlayArt& operator=(const OverlayArt&) = delete;

    /// Orders the pictures of the overlays shown (by Overlay) painted and lets go of the others'.
    void showOnly(const std::array<bool, kOverlayCount>& shown);
    /// Whether overlay's pictures are uploaded; uploads them once painted, waiting for the painting if wait
    /// (for screenshots and tests, never for a frame).
    bool ready(Overlay overlay, bool wait);
    /// Whether overlay's pictures are uploaded.
    [[nodiscard]] bool uploaded(Overlay overlay) const { return setOf(overlay).uploaded; }
    /// Copies the picture of name over box, its alpha multiplied by alpha.
    void draw(std::string_view name, const Box& box, Uint8 alpha = 255);
    /// Copies a sized piece at its own size, centred on box's centre: its solid middle unblended.
    void drawSized(std::string_view name, const Box& box);

    /// The size of name's picture as painted, in logical pixels; zero for a piece not uploaded.
    SDL_Point size(std::string_view name) const;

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
    /// One overlay's pictures: on the painter's easel, or uploaded.
    struct Set {
        std::future<std::vector<Painted>> painting;
        std::vector<Piece> pieces;
        bool uploaded = false;
    };

    static std::vector<Painted> paint(Overlay overlay, float scale, const std::vector<SizedPiece>& sized);
    Set& setOf(Overlay overlay) { return sets_[std::size_t(overlay)]; }
    const Set& setOf(Overlay overlay) const { return sets_[std::size_t(overlay)]; }
    /// The uploaded piece of name, or none.
    const Piece* piece(std::string_view name) const;
    void release(Set& set);

    SDL_Renderer& renderer_;
    const float scale_;
    const std::vector<SizedPiece> sized_;
    std::array<Set, kOverlayCount> sets_;
};

} // namespace desktop
