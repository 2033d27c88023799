#pragma once
#include <vector>

namespace engine {
class Canvas;
class Engine;
class GameObject;
class Sprite;
} // namespace engine

namespace desktop {

/// What one frame draws, gathered from the engine's scene.
struct DrawList {
    /// World sprites, back to front: by order, ties in scene order.
    std::vector<const engine::Sprite*> sprites;
    /// Active canvases, back to front: by sortOrder, ties in scene order.
    std::vector<const engine::Canvas*> canvases;
};

/// Gathers the active objects' sprites and canvases. The engine names no list of its objects, so the
/// scene is reached from its untagged objects, the camera and the buttons, up to their roots and down
/// through every child.
DrawList gatherDrawList(const engine::Engine& engine);

/// The objects drawn under a canvas, in hierarchy order (parents before children), stopping at nested
/// canvases, which are drawn as canvases of their own.
std::vector<const engine::GameObject*> canvasContents(const engine::Canvas& canvas);

} // namespace desktop
