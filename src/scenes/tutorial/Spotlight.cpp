#include "scenes/tutorial/Spotlight.h"

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "scenes/art/TutorialSprites.h"
#include "scenes/widgets/Widgets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace tutorialspot {
namespace {

namespace sprites = tutorialsprites;

/// How dim the rest of the screen is: enough to lead the eye, not so much that the room is lost.
constexpr engine::Color kDim{1, 1, 1, 0.5f};
/// Clear space round what is lit, in canvas units, before the dim begins to fall.
constexpr float kMargin = 24;
/// A piece's edges sit this far past the pixel they start on: the renderer's truncating and rounding
/// then both land on that pixel, and float error cannot tip an edge onto the next.
constexpr float kPixelSlack = 0.25f;

/// A stretch of the screen in whole pixels: [left, right) x [top, bottom), y down.
struct Pixels {
    int left, top, right, bottom;
    bool empty() const { return right <= left || bottom <= top; }
};

struct Pieces {
    engine::Image* spot = nullptr;
    std::array<engine::Image*, 4> strips{};
};

engine::Image& piece(engine::GameObject& spotlight, const std::string& name, const char* sprite) {
    engine::GameObject& o = widgets::inactive(widgets::node(spotlight, name));
    engine::Image& image = widgets::image(o, sprite, {}, kDim);
    image.decoration = true;
    return image;
}

/// Places image so that it is drawn over exactly the pixels of area, or hides it when area is empty.
void lay(engine::Image& image, const engine::Canvas& canvas, const Pixels& area) {
    engine::GameObject& o = image.gameObject();
    o.setActive(!area.empty());
    if (area.empty()) return;
    const engine::GameObject& spotlight = *o.parent();
    const engine::Vec2 origin = canvas.layoutPosition(spotlight);
    const engine::Vec2 shrink = canvas.layoutScale(spotlight);
    const float k = canvas.scale();
    const float width = float(area.right - area.left) + kPixelSlack;
    const float height = float(area.bottom - area.top) + kPixelSlack;
    const engine::Vec2 middle{float(area.left) + kPixelSlack + width / 2, float(area.top) + kPixelSlack + height / 2};
    const engine::Vec2 at = canvas.fromScreen(middle) - origin;
    o.localPosition = {at.x / shrink.x, at.y / shrink.y, 0};
    image.size = {width / (k * std::fabs(shrink.x)), height / (k * std::fabs(shrink.y))};
}

/// The spot's pixels round what is lit: its clear middle, the margin and the fall of the dim.
Pixels spotAround(const Lit& lit, const engine::Canvas& canvas, const engine::GameObject& spotlight) {
    const engine::Vec2 shrink = canvas.layoutScale(spotlight);
    const engine::Vec2 origin = canvas.layoutPosition(spotlight);
    const engine::Vec2 middle =
        canvas.toScreen(origin + engine::Vec2{lit.centre.x * shrink.x, lit.centre.y * shrink.y});
    const float reach = kMargin + sprites::kSpotFade;
    const float k = canvas.scale();
    const float width = (lit.size.x + 2 * reach) * std::fabs(shrink.x) * k;
    const float height = (lit.size.y + 2 * reach) * std::fabs(shrink.y) * k;
    const int left = int(std::floor(middle.x - width / 2)), top = int(std::floor(middle.y - height / 2));
    return {left, top, left + int(std::lround(width)), top + int(std::lround(height))};
}

void layAround(const Pieces& pieces, const engine::Canvas& canvas, const Pixels& spot) {
    const int w = engine::Screen::width, h = engine::Screen::height;
    const int top = std::clamp(spot.top, 0, h), bottom = std::clamp(spot.bottom, 0, h);
    const int left = std::clamp(spot.left, 0, w), right = std::clamp(spot.right, 0, w);
    lay(*pieces.spot, canvas, spot);
    // Above and below across the whole width; beside the spot only along its rows.
    const std::array<Pixels, 4> strips{
        {{0, 0, w, top}, {0, bottom, w, h}, {0, top, left, bottom}, {right, top, w, bottom}}};
    for (std::size_t i = 0; i < strips.size(); ++i)
        lay(*pieces.strips[i], canvas, strips[i]);
}

void hide(const Pieces& pieces) {
    pieces.spot->gameObject().setActive(false);
    for (engine::Image* strip : pieces.strips)
        strip->gameObject().setActive(false);
}

} // namespace

void light(engine::GameObject& spotlight, std::vector<Lit> lit) {
    Pieces pieces;
    pieces.spot = &piece(spotlight, "Spot", sprites::Spot);
    const char* names[4] = {"Above", "Below", "Left", "Right"};
    for (std::size_t i = 0; i < pieces.strips.size(); ++i)
        pieces.strips[i] = &piece(spotlight, names[i], sprites::Dim);
    engine::GameObject* root = &spotlight;
    spotlight.add<engine::Animator>().animate = [pieces, root, lit = std::move(lit)](engine::Animator&, float) {
        const auto shown =
            std::find_if(lit.begin(), lit.end(), [](const Lit& l) { return l.hand->activeInHierarchy(); });
        const engine::Canvas* canvas = engine::Canvas::of(*root);
        if (shown == lit.end() || !canvas) return hide(pieces);
        layAround(pieces, *canvas, spotAround(*shown, *canvas, *root));
    };
}

} // namespace tutorialspot
