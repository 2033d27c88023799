/*
 * Folds the engine's create-then-fill steps into single calls. The interface helpers build on one
 * another: label, button and shield start from node, button and shield draw through image, and a
 * button's caption is itself a label. Each call returns a reference to the object or component it
 * worked on, so the caller can adjust it further. No state is kept here between calls.
 */
#include "scenes/hub/HubWidgets.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "scenes/art/HubSprites.h"
#include "scenes/hub/HubLayout.h"

namespace hubwidgets {

engine::GameObject& placed(engine::Engine& e, const std::string& name, engine::Vec3 at, engine::GameObject* parent) {
    engine::GameObject& o = e.create(name, parent);
    o.localPosition = at;
    return o;
}

engine::Sprite& look(engine::GameObject& o, const char* id, engine::Vec2 size, int order) {
    engine::Sprite& s = o.add<engine::Sprite>();
    s.sprite = id;
    s.size = size;
    s.order = order;
    return s;
}

engine::GameObject& node(engine::GameObject& parent, const std::string& name, engine::Vec3 at) {
    engine::GameObject& o = parent.engine().create(name, &parent);
    o.localPosition = at;
    return o;
}

engine::Image& image(engine::GameObject& o, const std::string& id, engine::Vec2 size, engine::Color color) {
    engine::Image& i = o.add<engine::Image>();
    i.sprite = id;
    i.color = color;
    i.size = size;
    return i;
}

// The text sits on a new child, but the Text comes back rather than the object, so callers can
// keep it and change its words later.
engine::Text& label(engine::GameObject& parent, const std::string& name, engine::Vec3 at, std::string words,
                    float fontSize, engine::Vec2 box, engine::Color color) {
    engine::Text& t = node(parent, name, at).add<engine::Text>();
    t.text = std::move(words);
    t.fontSize = fontSize;
    t.color = color;
    t.size = box;
    return t;
}

engine::GameObject& button(engine::GameObject& parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                           engine::Component& target, const std::string& operation, const char* sprite,
                           std::string caption, float captionFont) {
    engine::GameObject& b = node(parent, name, at);
    image(b, sprite, size);
    engine::Button& press = b.add<engine::Button>();
    // Only the address is stored, so target must outlive the button.
    press.target = &target;
    press.operation = operation;
    press.size = size;
    // The caption's box is the button's own size. An empty caption adds no child, which leaves a
    // button with its sprite alone.
    if (!caption.empty()) label(b, "Caption", {}, std::move(caption), captionFont, size);
    return b;
}

engine::Image& shield(engine::GameObject& view, engine::Color color) {
    return image(node(view, "Shield"), hubsprites::Veil, hublayout::kScreenSize, color);
}

engine::GameObject& inactive(engine::GameObject& o) {
    o.setActive(false);
    return o;
}

} // namespace hubwidgets
