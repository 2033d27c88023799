#pragma once
#include "platform/Component.h"
#include "platform/Vec.h"

namespace engine {

class GameObject;

/// Lays out interface objects over the screen in its own units: the screen's height is
/// referenceHeight units, the origin is the screen's centre and y points up. Positions of its
/// descendants are in these units, relative to their parents, as for world objects.
class Canvas : public Component {
public:
    ENGINE_COMPONENT(Canvas)

    float referenceHeight = 1080;
    /// Canvases with a higher order are drawn over, and take taps before, lower ones.
    int sortOrder = 0;

    /// Pixels per canvas unit on the current screen.
    float scale() const;
    /// A point in canvas units as screen pixels.
    Vec2 toScreen(Vec2 ui) const;
    /// A screen point in canvas units.
    Vec2 fromScreen(Vec2 screen) const;
    /// Where an object under this canvas lies, in canvas units.
    Vec2 layoutPosition(const GameObject& object) const;
    /// Its accumulated scale below the canvas.
    Vec2 layoutScale(const GameObject& object) const;
    /// Half the width and height, in screen pixels, of a box of `size` canvas units on object (scaled as
    /// object is).
    Vec2 halfExtent(const GameObject& object, Vec2 size) const;
    /// Whether a screen point lies in a box of `size` canvas units centred on object (scaled as object
    /// is); a box scaled to nothing covers no point.
    bool covers(const GameObject& object, Vec2 size, Vec2 screen) const;

    /// The nearest canvas at or above object, or none.
    static Canvas* of(const GameObject& object);
};

} // namespace engine
