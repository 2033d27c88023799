/*
 * Converts between screen pixels, whose y grows downwards, and world units, whose y grows upwards,
 * and notes which camera is the main one as cameras are enabled and disabled.
 */
#include "platform/Camera.h"

#include "platform/GameObject.h"

namespace engine {

float Camera::halfWidth() const { return orthographicSize * float(Screen::width) / float(Screen::height); }

Vec2 Camera::screenToWorld(Vec2 screen) const {
    const Vec2 centre = gameObject().position().xy();
    // With orthographicSize 5 and a height of 720, a pixel is 10/720 units, so the top edge, 360
    // pixels above the middle, lies 5 units above the centre.
    const float unitsPerPixel = 2 * orthographicSize / float(Screen::height);
    return {centre.x + (screen.x - float(Screen::width) / 2) * unitsPerPixel,
            centre.y + (float(Screen::height) / 2 - screen.y) * unitsPerPixel};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    const Vec2 centre = gameObject().position().xy();
    const float pixelsPerUnit = float(Screen::height) / (2 * orthographicSize);
    return {float(Screen::width) / 2 + (world.x - centre.x) * pixelsPerUnit,
            float(Screen::height) / 2 - (world.y - centre.y) * pixelsPerUnit};
}

void Camera::onEnable() {
    if (!main_) main_ = this;
}

void Camera::onDisable() {
    if (main_ == this) main_ = nullptr;
}

} // namespace engine
