#pragma once
#include "desktop/app/Shapes.h"
#include "desktop/app/SpriteArt.h"
#include "desktop/app/TextCache.h"

#include <SDL.h>

#include <map>
#include <string>

namespace engine {
class Canvas;
class Engine;
class GameObject;
class Sprite;
} // namespace engine

namespace desktop {

/// Draws the engine's scene in logical screen pixels (engine::Screen): the sky, the world's sprites
/// through the main camera, then every canvas's images, buttons and texts.
class SceneRenderer {
public:
    /// Draws with renderer, pictures from art and texts from texts.
    SceneRenderer(SDL_Renderer& renderer, SpriteArt& art, TextCache& texts);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Clears to the sky and draws the whole scene.
    void draw(const engine::Engine& engine);

private:
    void drawSky();
    void drawSprite(const engine::Sprite& sprite, float stepFraction);
    void drawCanvas(const engine::Canvas& canvas);
    void drawElement(const engine::Canvas& canvas, const engine::GameObject& object);
    /// An interface piece: the picture of id stretched over box by nine slices, or a plain box of the
    /// tint when the art has none. unitPixels is screen pixels per design unit of the piece.
    void drawPiece(const std::string& id, const Box& box, float unitPixels, SDL_Color tint);

    /// A sprite's uploaded picture and the extent of its corners, in texture pixels and design units.
    struct Picture {
        SDL_Texture* texture = nullptr;
        int slicePixels = 0;
        float sliceUnits = 0;
    };
    /// The picture of a sprite id, uploaded once; no texture when the art has no picture for it.
    const Picture& picture(const std::string& id);

    SDL_Renderer& renderer_;
    SpriteArt& art_;
    TextCache& texts_;
    std::map<std::string, Picture> pictures_;
};

} // namespace desktop
