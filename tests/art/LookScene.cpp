/*
 * Fills an engine with a fixed scene: two world sprites under a camera and, on a canvas, one panel
 * holding the texts, the bar and two buttons. Small helpers each create an object, place it and
 * add its component; those for the interface return the component so that the caller can restyle
 * or keep it. Positions under the panel are offsets from it.
 */
#include "LookScene.h"

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "scenes/art/ArtIds.h"

#include <string>

namespace artlook {
namespace {

void sprite(engine::Engine& engine, std::string_view id, engine::Vec3 at, engine::Vec2 size) {
    engine::GameObject& o = engine.create(std::string(id));
    o.localPosition = at;
    auto& s = o.add<engine::Sprite>();
    s.sprite = id;
    s.size = size;
}

engine::Text& text(engine::Engine& engine, engine::GameObject& parent, const std::string& words, float fontSize,
                   engine::Vec3 at = {}) {
    engine::GameObject& o = engine.create("Text", &parent);
    o.localPosition = at;
    auto& t = o.add<engine::Text>();
    t.text = words;
    t.fontSize = fontSize;
    return t;
}

engine::Image& image(engine::Engine& engine, engine::GameObject& parent, std::string_view id, engine::Vec3 at,
                     engine::Vec2 size) {
    engine::GameObject& o = engine.create(std::string(id), &parent);
    o.localPosition = at;
    auto& i = o.add<engine::Image>();
    i.sprite = id;
    i.size = size;
    return i;
}

engine::Button& button(engine::Engine& engine, engine::GameObject& parent, const std::string& label, engine::Vec3 at) {
    engine::GameObject& o = engine.create(label, &parent);
    o.localPosition = at;
    auto& b = o.add<engine::Button>();
    b.size = {240, 90};
    text(engine, o, label, 40);
    return b;
}

} // namespace

LookScene buildLookScene(engine::Engine& engine) {
    engine.create("Camera").add<engine::Camera>().orthographicSize = 5;
    sprite(engine, art::ids::kSoul, {-6, -1, 0}, {2.4f, 2.32f});
    sprite(engine, art::ids::kReaper, {6, -1, 0}, {3, 3.6f});

    engine::GameObject& canvas = engine.create("Canvas");
    canvas.add<engine::Canvas>();
    engine::GameObject& panel = engine.create("Panel", &canvas);
    // No sprite is named here: InterfaceLookTest expects such an image to appear as the rounded
    // violet panel.
    panel.add<engine::Image>().size = {620, 520};
    text(engine, panel, "The Ferryman's Cloak", 44, {0, 180, 0});
    engine::Text& oldPrice = text(engine, panel, "1200", 40, {0, 100, 0});
    oldPrice.fontStyle = engine::FontStyle::Strikethrough;
    oldPrice.color = {0.66f, 0.61f, 0.77f, 1};
    text(engine, panel, "900 souls", 48, {0, 30, 0});

    image(engine, panel, art::ids::kBarFrame, {0, -50, 0}, {440, 40});
    // The fill is 292 wide around -70, so it spans -216 to 76 inside a frame spanning -220 to 220:
    // a rim of 4 units at the left, and about two thirds full.
    image(engine, panel, art::ids::kBar, {-70, -50, 0}, {292, 32}).color = {0.37f, 0.83f, 0.42f, 1};

    // Both pointers aim at components living in the engine, so they must not be used after it is
    // gone.
    LookScene scene;
    scene.play = &button(engine, panel, "Wear", {-140, -170, 0});
    scene.buy = &button(engine, panel, "Buy", {140, -170, 0});
    scene.buy->held = true;
    return scene;
}

} // namespace artlook
