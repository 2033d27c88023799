/*
 * Converts between canvas units and screen pixels, and places descendants by walking up their
 * parents to the canvas. Nothing is cached, so each call follows the current screen size and
 * object transforms.
 */
#include "platform/Canvas.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"

#include <cmath>

namespace engine {

float Canvas::scale() const { return float(Screen::height) / referenceHeight; }

// The y axis flips here: at 1280x720 and 1080 reference units, (300, 150) becomes (840, 260).
Vec2 Canvas::toScreen(Vec2 ui) const {
    return {float(Screen::width) / 2 + ui.x * scale(), float(Screen::height) / 2 - ui.y * scale()};
}

Vec2 Canvas::fromScreen(Vec2 screen) const {
    return {(screen.x - float(Screen::width) / 2) / scale(), (float(Screen::height) / 2 - screen.y) / scale()};
}

// The canvas's own position and scale do not count. An object's offset is scaled by its parents
// but not by itself: 10 units under a parent at 100 with scale 2 gives 120.
Vec2 Canvas::layoutPosition(const GameObject& object) const {
    if (&object == &gameObject() || !object.parent()) return {};
    const Vec2 parentPos = layoutPosition(*object.parent());
    const Vec2 parentScale = layoutScale(*object.parent());
    return {parentPos.x + object.localPosition.x * parentScale.x, parentPos.y + object.localPosition.y * parentScale.y};
}

Vec2 Canvas::layoutScale(const GameObject& object) const {
    if (&object == &gameObject() || !object.parent()) return {1, 1};
    const Vec2 parentScale = layoutScale(*object.parent());
    return {parentScale.x * object.localScale.x, parentScale.y * object.localScale.y};
}

Vec2 Canvas::halfExtent(const GameObject& object, Vec2 size) const {
    const Vec2 shrink = layoutScale(object);
    // The absolute value keeps the extent positive for an object mirrored by a negative scale.
    return {std::abs(size.x * shrink.x) * scale() / 2, std::abs(size.y * shrink.y) * scale() / 2};
}

bool Canvas::covers(const GameObject& object, Vec2 size, Vec2 screen) const {
    const Vec2 centre = toScreen(layoutPosition(object));
    const Vec2 half = halfExtent(object, size);
    // The comparisons below include the edges, so without this a box of zero size would still
    // cover its centre.
    if (half.x <= 0 || half.y <= 0) return false;
    return std::abs(screen.x - centre.x) <= half.x && std::abs(screen.y - centre.y) <= half.y;
}

Canvas* Canvas::of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (Canvas* canvas = o->get<Canvas>()) return canvas;
    return nullptr;
}

} // namespace engine
