/*
 * Decides whether a button can be pressed and where on the screen it lies, and runs the operation
 * it is bound to by name. Its geometry goes through the nearest canvas at or above the object;
 * without one it can be neither hit nor pressed.
 */
#include "platform/Button.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/NameCheck.h"

#include <cmath>

namespace engine {

bool Button::pressable() const {
    if (!interactable || !target || !gameObject().activeInHierarchy()) return false;
    const Canvas* canvas = Canvas::of(gameObject());
    return canvas && canvas->gameObject().activeInHierarchy();
}

Vec2 Button::screenCentre() const {
    const Canvas* canvas = Canvas::of(gameObject());
    if (!canvas) return {};
    return canvas->toScreen(canvas->layoutPosition(gameObject()));
}

bool Button::contains(Vec2 screen) const {
    const Canvas* canvas = Canvas::of(gameObject());
    if (!canvas) return false;
    const Vec2 centre = screenCentre();
    const Vec2 scale = canvas->layoutScale(gameObject());
    // A mirrored object has a negative scale, hence the absolute value. With a canvas scale of
    // 2/3, a size of 200 gives a half width of about 66.7 pixels.
    const float halfW = std::abs(size.x * scale.x) * canvas->scale() / 2;
    const float halfH = std::abs(size.y * scale.y) * canvas->scale() / 2;
    return std::abs(screen.x - centre.x) <= halfW && std::abs(screen.y - centre.y) <= halfH;
}

namespace {

void reportUnbound(const Button& button) {
    NameCheck::unknown("button " + button.gameObject().name() + ": " + button.target->typeName() +
                       " has no operation \"" + button.operation + "\"");
}

} // namespace

void Button::click() {
    // pressable has ruled out a null target before it is used here.
    if (pressable() && !target->call(operation)) reportUnbound(*this);
}

void Button::onStart() {
    // A button bound later, by code, is checked when it is pressed.
    if (target && !target->hasOperation(operation)) reportUnbound(*this);
}

std::string Button::binding() const {
    return target ? std::string(target->typeName()) + "." + operation : operation;
}

} // namespace engine
