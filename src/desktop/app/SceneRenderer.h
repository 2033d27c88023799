#pragma once
#include "desktop/app/PictureCache.h"
#include "desktop/app/Shapes.h"
#include "desktop/app/TextCache.h"
#include "platform/Vec.h"

#include <SDL.h>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Canvas;
class Engine;
class GameObject;
class Image;
class Sprite;
} // namespace engine

namespace desktop {

/// Draws the engine's scene in logical screen pixels (engine::Screen): the sky, the world's sprites
/// through the main camera, then every canvas's images, buttons and texts.
class SceneRenderer {
public:
    /// Draws with renderer, pictures from painter and texts from texts.
    SceneRenderer(SDL_Renderer& renderer, TextCache& texts, PaintWorker& painter);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Clears to the sky and draws the whole scene, with the pictures painted so far. A scene just loaded
    /// is drawn only once every picture it shows is painted (see drewWhole).
    void draw(const engine::Engine& engine);
    /// Whether the last draw drew the scene; false while a scene just loaded waits for its pictures, when
    /// nothing was drawn and the screen is best left showing the frame before.
    [[nodiscard]] bool drewWhole() const { return drewWhole_; }
    /// Draws the whole scene as a player sees it a few frames on, every picture painted: each draw waits
    /// for the pictures the one before ordered. For screenshots and tests, never for a frame.
    void drawWhole(const engine::Engine& engine);

    /// Where an interface piece of a design size is drawn, and its screen pixels per design unit.
    struct ElementBox {
        Box box;
        float unitPixels;
    };
    static ElementBox elementBox(const engine::Canvas& canvas, const engine::GameObject& object, engine::Vec2 size);
    /// How an image is tinted: as coloured, darkened while its button is held.
    static SDL_Color imageTint(const engine::GameObject& object, const engine::Image& image);
    /// Where a world sprite is drawn through the main camera, in screen pixels.
    static Box spriteBox(const engine::Sprite& sprite, float stepFraction);
    /// A piece the last draw found hiding what was drawn before it within rect. Pieces count in drawing
    /// order: the world's sprites, then each canvas's objects.
    struct Cover {
        SDL_Rect rect;
        size_t piece;
    };
    /// The covers of the last draw: a backdrop over the whole screen, an opaque panel's middle.
    const std::vector<Cover>& coversLast() const { return covers_; }

private:
    /// One canvas's contents, gathered once a frame.
    struct CanvasContents {
        const engine::Canvas* canvas;
        std::vector<const engine::GameObject*> objects;
    };
    /// Where drawing starts: everything before it lies under an opaque picture over the whole screen.
    struct FirstShown {
        bool sky = true;
        size_t sprite = 0;
        size_t canvas = 0;
        size_t object = 0;
    };
    /// Where a copy of picture p over box goes, in whole pixels, and how it is laid there.
    struct Placement {
        SDL_Rect at;
        Fit fit;
    };
    static Placement placement(const Picture& p, const Box& box, float unitPixels, SDL_Color tint, bool flipX);
    /// A piece that hides part of the screen wholly, an opaque panel's middle: what is drawn before it need
    /// not be drawn there.
    struct Hole {
        SDL_Rect rect;
        size_t canvas;
        size_t object;
    };
    /// The largest such piece from first on, if any.
    std::optional<Hole> findHole(const std::vector<CanvasContents>& canvases, const FirstShown& first);
    /// Runs copy, which copies a picture unscaled to at, once clipped to each part of at around hole_; once,
    /// unclipped, when no hole crosses at.
    template <class Copy> void copyAroundHole(const SDL_Rect& at, Copy copy);

    FirstShown firstShown(const std::vector<const engine::Sprite*>& sprites,
                          const std::vector<CanvasContents>& canvases, float stepFraction);
    /// Goes through what lies under first as if drawing it, copying nothing: its pictures and sized copies
    /// stay as they were when it was last shown.
    void keepHidden(const FirstShown& first, const std::vector<const engine::Sprite*>& sprites,
                    const std::vector<CanvasContents>& canvases, float stepFraction);

    /// Goes through the whole scene as if drawing it, copying nothing: its pictures and their sized copies
    /// are ordered; whether every one of them is painted and laid.
    bool allPainted(const std::vector<const engine::Sprite*>& sprites, const std::vector<CanvasContents>& canvases,
                    float stepFraction);

    void drawSky();
    void drawSprite(const engine::Sprite& sprite, float stepFraction);
    void drawElement(const engine::Canvas& canvas, const engine::GameObject& object);
    /// An interface piece: the picture of id stretched over box by nine slices, or a plain box of the
    /// tint when the art has none. unitPixels is screen pixels per design unit of the piece.
    void drawPiece(const std::string& id, const Box& box, float unitPixels, SDL_Color tint);
    /// A plain box of tint where the art has no picture.
    void fillPlain(const Box& box, SDL_Color tint);
    /// The picture of id laid over box, tinted; flipX mirrors it. False when the art has no picture.
    bool drawPicture(const std::string& id, const Box& box, float unitPixels, SDL_Color tint, bool flipX);
    /// A picture that changes only from top to bottom laid over box in strips strip pixels wide: one strip's
    /// worth of texture for a screen-sized gradient. False when the art has no picture.
    bool drawStrips(const std::string& id, const Box& box, float strip, SDL_Color tint);
    /// Draws a sized copy standing in for a picture let go over at, where that is cheap (see PictureCache).
    void drawStandIn(SDL_Texture* texture, const SDL_Rect& at);
    /// Copies texture, width x height, unscaled over the middle of at.
    void copyCentred(SDL_Texture* texture, int width, int height, const SDL_Rect& at);
    /// Whether the picture of id, tinted, hides everything under box and box covers the whole screen.
    bool hidesScreen(const std::string& id, const Box& box, float unitPixels, SDL_Color tint);

    SDL_Renderer& renderer_;
    PictureCache pictures_;
    TextCache& texts_;
    /// The scene drawn last, to tell when another is loaded.
    int scene_ = -1;
    /// Going through what a cover hides (see keepHidden): pictures are asked for, nothing is copied.
    bool hiding_ = false;
    /// What a panel still to be drawn this frame hides (see findHole): pieces within it are only kept, and
    /// copies crossing it are clipped around it.
    std::optional<SDL_Rect> hole_;
    std::vector<Cover> covers_;
    /// A scene just loaded, not yet drawn: it waits for its pictures, from the time it was loaded, for
    /// so many frames so far.
    bool opening_ = false;
    Uint64 openedAt_ = 0;
    int openingFrames_ = 0;
    bool drewWhole_ = true;

    /// Pictures and sized copies asked for since counting began that are still on the painter's easel.
    int unpainted_ = 0;
};

} // namespace desktop
