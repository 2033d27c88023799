/*
 * Assembles scene objects out of engine components. Each function adds its part and returns a
 * reference to it or to the object, so calls can be nested and the result adjusted afterwards.
 * Objects are created in placed alone: node calls it with the parent's engine, and label, button
 * and shield go through node. Nothing is kept here between calls.
 */
#include "scenes/widgets/Widgets.h"

#include "platform/Button.h"
#include "platform/Engine.h"

namespace widgets {

engine::GameObject& placed(engine::Engine& e, const std::string& name, engine::Vec3 at, engine::GameObject* parent) {
    engine::GameObject& o = e.create(name, parent);
    o.localPosition = at;
    return o;
}

// Adds a world Sprite, which carries a drawing order; image below is its counterpart for the
// interface and takes none.
engine::Sprite& look(engine::GameObject& o, const std::string& id, engine::Vec2 size, int order, engine::Color color) {
    engine::Sprite& s = o.add<engine::Sprite>();
    s.sprite = id;
    s.color = color;
    s.size = size;
    s.order = order;
    return s;
}

engine::GameObject& node(engine::GameObject& parent, const std::string& name, engine::Vec3 at) {
    return placed(parent.engine(), name, at, &parent);
}

engine::Image& image(engine::GameObject& o, const std::string& id, engine::Vec2 size, engine::Color color) {
    engine::Image& i = o.add<engine::Image>();
    i.sprite = id;
    i.color = color;
    i.size = size;
    return i;
}

// The text goes on the object itself, next to any image already there. Use label when it needs a
// place of its own.
engine::Text& words(engine::GameObject& o, std::string text, float fontSize, engine::Vec2 box, engine::Color color) {
    engine::Text& t = o.add<engine::Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.color = color;
    t.size = box;
    return t;
}

engine::Text& label(engine::GameObject& parent, const std::string& name, engine::Vec3 at, std::string text,
                    float fontSize, engine::Vec2 box, engine::Color color) {
    return words(node(parent, name, at), std::move(text), fontSize, box, color);
}

// The picture and the Button component get the same size, so what is seen and what is pressed
// agree. The operation is passed as text, so a misspelt name still compiles.
engine::GameObject& button(engine::GameObject& parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                           engine::Component& target, const std::string& operation, const std::string& sprite,
                           std::string caption, float captionFont) {
    engine::GameObject& b = node(parent, name, at);
    image(b, sprite, size);
    engine::Button& press = b.add<engine::Button>();
    press.target = &target;
    press.operation = operation;
    press.size = size;
    // An empty caption adds no child at all. Otherwise the caption's box is the whole button,
    // centred on it.
    if (!caption.empty()) label(b, "Caption", {}, std::move(caption), captionFont, size);
    return b;
}

// The object must already have a Button, as the result of get is used unchecked: call it on what
// button returned.
engine::GameObject& role(engine::GameObject& button, engine::ButtonRole role) {
    button.get<engine::Button>()->role = role;
    return button;
}

// Sits at the view's origin, so it covers the screen only if the view is centred there. Later
// parts of the view are drawn over it.
engine::Image& shield(engine::GameObject& view, engine::Vec2 screen, const std::string& sprite, engine::Color color) {
    return image(node(view, "Shield"), sprite, screen, color);
}

engine::GameObject& inactive(engine::GameObject& o) {
    o.setActive(false);
    return o;
}

} // namespace widgets
