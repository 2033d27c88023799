// How a touch finds its way through the interface: the topmost element under the finger takes it.
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/TapGroup.h"

#include <algorithm>

namespace engine {
namespace {

/// The button an element is drawn as part of: its own, or that of the nearest object above it within
/// its canvas (an icon or a plate on a button presses the button).
Button* owningButton(const GameObject& element) {
    for (const GameObject* o = &element; o; o = o->parent()) {
        if (Button* b = o->get<Button>()) return b;
        if (o->get<Canvas>()) break;
    }
    return nullptr;
}

bool isEnd(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

} // namespace

std::vector<const GameObject*> Engine::interfaceInDrawingOrder() const {
    std::vector<const Canvas*> canvases;
    for (Component* c : components_)
        if (auto* canvas = dynamic_cast<const Canvas*>(c); canvas && callable(*c)) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<const GameObject*> drawn;
    std::vector<const GameObject*> stack;
    for (const Canvas* canvas : canvases) {
        stack.assign(1, &canvas->gameObject());
        while (!stack.empty()) {
            const GameObject* o = stack.back();
            stack.pop_back();
            if (!o->activeInHierarchy_ || o->destroyed_) continue;
            if (o != &canvas->gameObject() && o->get<Canvas>()) continue;
            drawn.push_back(o);
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
                stack.push_back(*it);
        }
    }
    return drawn;
}

std::vector<Button*> Engine::pressableButtons() const {
    std::vector<Button*> ordered;
    const std::vector<const GameObject*> drawn = interfaceInDrawingOrder();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (Button* b = (*it)->get<Button>(); b && b->pressable()) ordered.push_back(b);
    return ordered;
}

TapTarget Engine::tapTargetAt(Vec2 screen) const {
    const std::vector<const GameObject*> drawn = interfaceInDrawingOrder();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        const GameObject& o = **it;
        const Button* own = o.get<Button>();
        const Image* image = o.get<Image>();
        if (!own && (!image || image->decoration)) continue;
        const Canvas* canvas = Canvas::of(o);
        const bool onButton = own && canvas->covers(o, own->size, screen);
        const bool onImage = image && !image->decoration && canvas->covers(o, image->size, screen);
        if (!onButton && !onImage) continue;
        // A view held back from taps is as if it were not there: taps reach what lies under it.
        if (!TapGroup::allowsTaps(o)) continue;
        Button* presses = owningButton(o);
        const bool pressesHere = presses && presses->pressable() && presses->contains(screen);
        return {&o, pressesHere ? presses : nullptr};
    }
    return {};
}

void Engine::processTaps() {
    releaseVanishedElements();
    const std::vector<Touch>& touches = Input::touches();
    if (touches.empty() && held_.empty()) return;
    std::vector<Button*> clicked;
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began)
            takeTouch(touch);
        else if (isEnd(touch.phase))
            endTouch(touch, clicked);
    }
    for (Button* button : clicked)
        if (!button->gameObject().destroyed()) button->click();
}

void Engine::takeTouch(const Touch& touch) {
    const TapTarget target = tapTargetAt(touch.position);
    if (!target.element) return;
    Input::setInterface(touch.fingerId, true);
    if (target.button) target.button->held = true;
    held_.push_back({touch.fingerId, target.element, target.button});
}

void Engine::endTouch(const Touch& touch, std::vector<Button*>& clicked) {
    for (auto it = held_.begin(); it != held_.end();) {
        if (it->fingerId != touch.fingerId) {
            ++it;
            continue;
        }
        if (Button* button = it->button) {
            button->held = false;
            // Pressed only where it still lies on top: a dialog that came up over it meanwhile takes the tap.
            if (touch.phase == TouchPhase::Ended && tapTargetAt(touch.position).button == button)
                clicked.push_back(button);
        }
        it = held_.erase(it);
    }
}

void Engine::releaseVanishedElements() {
    // A finger stays the interface's while what it came down on is there to take taps: the prompt that
    // starts a run on the first touch goes away under the finger, which then steers.
    for (auto it = held_.begin(); it != held_.end();) {
        const GameObject& element = *it->element;
        if (element.activeInHierarchy() && TapGroup::allowsTaps(element)) {
            ++it;
            continue;
        }
        if (it->button) it->button->held = false;
        Input::setInterface(it->fingerId, false);
        it = held_.erase(it);
    }
}

} // namespace engine
