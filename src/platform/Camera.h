#pragma once
#include "platform/Component.h"
#include "platform/Vec.h"

namespace engine {

/// The screen in pixels: the window's drawable area, or the runner's virtual screen.
class Screen {
public:
    /// The headless runner's screen, and every screen until an app sets its own.
    static constexpr int defaultWidth = 1280;
    static constexpr int defaultHeight = 720;
    /// The current size, set by the app that owns the window.
    static inline int width = defaultWidth;
    static inline int height = defaultHeight;
};

/// An orthographic camera centred on its object; the first enabled one is the main camera.
class Camera : public Component {
public:
    ENGINE_COMPONENT(Camera)

    /// Half the visible height in world units.
    float orthographicSize = 5;

    /// The camera that draws the scene and converts touches, or none.
    static Camera* main() { return main_; }

    /// A screen point in pixels (origin top left) as a world point.
    Vec2 screenToWorld(Vec2 screen) const;
    /// A world point as screen pixels.
    Vec2 worldToScreen(Vec2 world) const;
    /// Visible width in world units at the screen's aspect.
    float halfWidth() const;

    void onEnable() override;
    void onDisable() override;

private:
    static inline Camera* main_ = nullptr;
};

} // namespace engine
