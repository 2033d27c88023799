/*
 * Decides whether a button can be pressed, finds its rectangle on the screen and runs its
 * operation by name. All geometry goes through the nearest canvas at or above the object; with no
 * canvas the button is not pressable, contains no point and has no on-screen middle.
 */
#include "platform/Button.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/NameCheck.h"
#include "platform/TapGroup.h"

#include <algorithm>

namespace engine {

bool Button::pressable() const {
    if (!interactable || !target || !gameObject().activeInHierarchy() || !TapGroup::allowsTaps(gameObject()))
        return false;
    const Canvas* canvas = Canvas::of(gameObject());
    return canvas && canvas->gameObject().activeInHierarchy();
}

Vec2 Button::screenCentre() const {
    const Canvas* canvas = Canvas::of(gameObject());
    // The fallback (0, 0) is also a real pixel, so a caller has to check for a canvas itself, as
    // onScreenMiddle does.
    if (!canvas) return {};
    return canvas->toScreen(canvas->layoutPosition(gameObject()));
}

std::optional<Vec2> Button::onScreenMiddle() const {
    const Canvas* canvas = Canvas::of(gameObject());
    if (!canvas) return std::nullopt;
    const Vec2 centre = screenCentre();
    const Vec2 half = canvas->halfExtent(gameObject(), size);
    // Clips to pixels 0 to width - 1: on a 1280-pixel screen, a centre at 1250 with half width 100
    // spans 1150 to 1279, middle 1214.5.
    const float left = std::max(centre.x - half.x, 0.0f), right = std::min(centre.x + half.x, float(Screen::width - 1));
    const float top = std::max(centre.y - half.y, 0.0f),
                bottom = std::min(centre.y + half.y, float(Screen::height - 1));
    // Clipping a rectangle wholly off the screen makes its edges cross.
    if (left > right || top > bottom) return std::nullopt;
    return Vec2{(left + right) / 2, (top + bottom) / 2};
}

bool Button::contains(Vec2 screen) const {
    const Canvas* canvas = Canvas::of(gameObject());
    return canvas && canvas->covers(gameObject(), size, screen);
}

namespace {

// Needs a non-null target; both callers test it first.
void reportUnbound(const Button& button) {
    NameCheck::unknown("button " + button.gameObject().name() + ": " + button.target->typeName() +
                       " has no operation \"" + button.operation + "\"");
}

} // namespace

void Button::click() {
    // The order matters: pressable also rules out a null target before the call.
    if (pressable() && !target->call(operation)) reportUnbound(*this);
}

void Button::onStart() {
    // A button bound later, by code, is checked when it is pressed.
    if (target && !target->hasOperation(operation)) reportUnbound(*this);
}

std::string Button::binding() const { return target ? std::string(target->typeName()) + "." + operation : operation; }

} // namespace engine
