#include "scenes/StartupSceneTitle.h"

#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "scenes/art/RunSprites.h"
#include "scenes/run/RunLayout.h"
#include "scenes/widgets/Widgets.h"

#include <cmath>
#include <memory>
#include <string>

namespace scenes {
namespace {

namespace layout = runlayout;
namespace sprites = runsprites;

/// The card's reaper: the run's, drawn large, hovering left of the centre.
constexpr float kReaperScale = 2.9f;
constexpr engine::Vec3 kReaperAt{-4.1f, -0.35f, 0};
/// How far and how fast he bobs while the card shows.
constexpr float kHoverHeight = 0.12f;
constexpr float kHoverPerSecond = 2.4f;

/// The name and the line under it, in canvas units, right of the reaper and clear of the moon.
constexpr engine::Vec3 kTitleAt{360, 40, 0};
constexpr float kTitleFont = 190;
constexpr engine::Vec3 kTaglineAt{360, -95, 0};
constexpr float kTaglineFont = 44;
/// The shadow that lifts the letters off the church and the hills behind them.
constexpr engine::Vec3 kShadowOffset{6, -7, 0};
constexpr engine::Color kShadow{0.07f, 0.03f, 0.13f, 0.75f};
constexpr engine::Color kTitleColour{0.98f, 0.9f, 0.72f, 1};
constexpr engine::Color kTaglineColour{0.82f, 0.78f, 0.95f, 1};

constexpr engine::Vec3 scaled(engine::Vec3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }

void sprite(engine::Engine& e, const std::string& name, engine::GameObject* parent, const char* id, engine::Vec3 at,
            engine::Vec2 size, int order) {
    widgets::look(widgets::placed(e, name, at, parent), id, size, order);
}

/// Theme 1's sky, hills and graveyard, one tile of each, as a run opens on them.
void scenery(engine::Engine& e) {
    const sprites::ThemeSprites& theme = sprites::Themes[0];
    const float width = layout::kTileWidth;
    sprite(e, "Sky", nullptr, theme.sky, {0, 0, 0}, {width, 2 * layout::kHalfHeight}, -30);
    sprite(e, "Hills", nullptr, theme.far, {0, -1.5f, 0}, {width, 5}, -20);
    sprite(e, "Graveyard", nullptr, theme.near, {0, -3.9f, 0}, {width, 2.4f}, -10);
}

/// The reaper with his first scythe, and a few souls drifting in towards the blade.
void reaper(engine::Engine& e) {
    engine::GameObject& root = widgets::placed(e, "Reaper", kReaperAt);
    const engine::Vec2 body{layout::kReaperSize.x * kReaperScale, layout::kReaperSize.y * kReaperScale};
    const engine::Vec2 blade{layout::kScytheBlade.x * kReaperScale, layout::kScytheBlade.y * kReaperScale};
    sprite(e, "Cloak", &root, sprites::Reapers[0], {}, body, 10);
    sprite(e, "Scythe", &root, sprites::Scythes[0], scaled(layout::kScytheRest, kReaperScale), blade, 11);

    struct Drifting {
        engine::Vec3 at;
        float size;
        const char* id;
    };
    const Drifting souls[] = {
        {{-0.4f, 2.5f, 0}, 0.55f, sprites::Soul},      {{0.5f, -1.9f, 0}, 0.7f, sprites::Soul},
        {{1.6f, 2.3f, 0}, 0.45f, sprites::Soul},       {{-1.9f, -1.6f, 0}, 0.5f, sprites::Soul},
        {{2.6f, -2.0f, 0}, 0.75f, sprites::MoneySoul},
    };
    int n = 0;
    for (const Drifting& soul : souls)
        sprite(e, "Soul" + std::to_string(++n), nullptr, soul.id, soul.at, {soul.size, soul.size}, 5);

    // He hovers, as he does in a run, so that the card is not a still picture.
    auto shown = std::make_shared<float>(0.0f);
    root.add<engine::Animator>().animate = [&root, shown](engine::Animator&, float dt) {
        *shown += dt;
        root.localPosition = kReaperAt + engine::Vec3{0, kHoverHeight * std::sin(kHoverPerSecond * *shown), 0};
    };
}

/// A line of the card in rich text, in a box as tall as its letters need.
void text(engine::GameObject& canvas, const std::string& name, engine::Vec3 at, const std::string& words,
          float fontSize, engine::Color colour) {
    widgets::label(canvas, name, at, words, fontSize, {1100, fontSize * 1.3f}, colour).rich = true;
}

/// The name, with its shadow under it, and the line that says what the game is.
void title(engine::GameObject& canvas) {
    const std::string name = "<b>Duskvale</b>";
    text(canvas, "TitleShadow", kTitleAt + kShadowOffset, name, kTitleFont, kShadow);
    text(canvas, "Title", kTitleAt, name, kTitleFont, kTitleColour);
    const std::string tagline = "Reap the souls that drift in at dusk";
    text(canvas, "TaglineShadow", kTaglineAt + scaled(kShadowOffset, 0.5f), tagline, kTaglineFont, kShadow);
    text(canvas, "Tagline", kTaglineAt, tagline, kTaglineFont, kTaglineColour);
}

} // namespace

void buildTitleCard(engine::Engine& engine) {
    scenery(engine);
    reaper(engine);
    engine::GameObject& canvas = engine.create("Canvas");
    canvas.add<engine::Canvas>();
    title(canvas);
}

} // namespace scenes
