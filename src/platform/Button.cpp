#include "platform/Button.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/NameCheck.h"
#include "platform/TapGroup.h"

namespace engine {

bool Button::pressable() const {
    if (!interactable || !target || !gameObject().activeInHierarchy() || !TapGroup::allowsTaps(gameObject()))
        return false;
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
    return canvas && canvas->covers(gameObject(), size, screen);
}

namespace {

void reportUnbound(const Button& button) {
    NameCheck::unknown("button " + button.gameObject().name() + ": " + button.target->typeName() +
                       " has no operation \"" + button.operation + "\"");
}

} // namespace

void Button::click() {
    if (pressable() && !target->call(operation)) reportUnbound(*this);
}

void Button::onStart() {
    // A button bound later, by code, is checked when it is pressed.
    if (target && !target->hasOperation(operation)) reportUnbound(*this);
}

std::string Button::binding() const { return target ? std::string(target->typeName()) + "." + operation : operation; }

} // namespace engine
