#include "scenes/art/RunArtKit.h"
#include "scenes/art/StoreArt.h"

namespace art {

using namespace draw;
using namespace art::kit;
namespace pal = draw::palette;

namespace {

constexpr float kW = kStoreButtonWidth, kH = kStoreButtonHeight;

/// The store button's raised face, rounded at its ends and lit from above.
void face(Painter& p, const Rgba& colour) {
    const Rect area{3, 3, kW - 3, kH - 3};
    const float radius = kH / 2 - 3;
    p.fill(RoundedBox{area, radius}, colour.darken(0.45f));
    const Rect top{area.left, area.top, area.right, area.bottom - 8};
    p.fill(RoundedBox{top, radius}, vertical(top.top, top.bottom, colour.lighten(0.28f), colour.darken(0.05f)));
    p.fill(Capsule{{radius + 6, 16}, {kW - radius - 6, 16}, 6}, Rgba{1, 1, 1, 0.22f});
    p.outline(RoundedBox{area, radius});
}

} // namespace

void drawStoreBuy(Painter& p) {
    // Souls change hands: a coin at the left of a gold face, the word beside it.
    face(p, pal::kGold.darken(0.3f));
    const Vec2 c{58, 50};
    p.glow(Circle{c, 26}, pal::kGoldLight.withAlpha(0.5f), 8);
    p.fillOutlined(Circle{c, 26}, RadialGradient{c - Vec2{6, 6}, 30, Ramp(pal::kGoldLight, pal::kGold)});
    p.stroke(Circle{c, 17}, 3, pal::kGoldDark);
    p.fill(Capsule{{c.x, c.y - 8}, {c.x, c.y + 8}, 3}, pal::kGoldDark);
}

void drawStoreEquip(Painter& p) {
    // Put it on: a tick in soul light at the left of a violet face.
    face(p, pal::kButton);
    const Vec2 c{58, 50};
    p.glow(Circle{c, 24}, pal::kSoulGlow, 8);
    p.fillOutlined(Circle{c, 26}, pal::kSoulTeal.darken(0.2f));
    p.fill(unite(Capsule{{44, 50}, {54, 61}, 5}, Capsule{{54, 61}, {74, 38}, 5}), pal::kSoulCore);
}

void drawStoreTabMark(Painter& p) {
    // A gold halo round the tab in use, clear in its middle where the tab shows.
    const Rect ring{16, 16, kTabMarkWidth - 16.0f, kTabMarkHeight - 16.0f};
    p.glow(RoundedBox{ring, 40}, pal::kGold.withAlpha(0.6f), 12);
    p.stroke(RoundedBox{ring, 40}, 6, pal::kGoldLight);
}

void drawStoreStage(Painter& p) {
    // A round dais lit from below, the previews stand on its top.
    const Vec2 c{kStageWidth / 2.0f, 52};
    p.glow(Ellipse{c, {170, 38}}, pal::kSoulGlow, 14);
    p.fill(Ellipse{c + Vec2{0, 16}, {180, 40}}, pal::kSceneryNear);
    p.fillOutlined(Ellipse{c, {180, 40}}, vertical(12, 92, pal::kSceneryFar.lighten(0.25f), pal::kSceneryMid));
    p.stroke(Ellipse{c, {150, 30}}, 3, pal::kSoulCyan.withAlpha(0.6f));
}

} // namespace art
