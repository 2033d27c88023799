#include "scenes/art/TutorialSprites.h"

#include "scenes/art/RunArtKit.h"
#include "scenes/art/TutorialArt.h"

#include <algorithm>

namespace art {

using namespace draw;
using namespace art::kit;
namespace pal = draw::palette;

namespace {

constexpr float kW = kGuideWidth;
/// The spotlight's dim: the dusk's deepest violet.
constexpr Rgba kSpotlightDim{0.03f, 0.01f, 0.08f, 1};

/// The guide facing right; the left-looking one is the same drawing mirrored about the middle.
/// x runs through face(x) so that one description serves both.
template <class Face> void guide(Painter& p, Face face) {
    const auto at = [&](float x, float y) { return Vec2{face(x), y}; };
    // The lantern's light first, so that the figure stands in it.
    p.glow(Circle{at(160, 150), 26}, pal::kSoulGlow, 40);
    // The robe: a wide bell under a round hood.
    p.fillOutlined(Polygon{at(50, 250), at(70, 120), at(100, 96), at(130, 120), at(150, 250)},
                   vertical(96, 250, pal::kRobe.lighten(0.15f), pal::kRobeShade));
    p.fillOutlined(Circle{at(100, 90), 52}, pal::kRobe.lighten(0.1f));
    p.fill(Ellipse{at(106, 96), {34, 38}}, pal::kRobeShade.darken(0.3f));
    // The face inside the hood: two soft eyes and a small smile, turned towards where it looks.
    p.glow(Circle{at(96, 92), 5}, pal::kSoulCyan, 8);
    p.fill(Circle{at(96, 92), 6}, pal::kSoulCore);
    p.glow(Circle{at(120, 92), 5}, pal::kSoulCyan, 8);
    p.fill(Circle{at(120, 92), 6}, pal::kSoulCore);
    p.stroke(Capsule{at(100, 112), at(116, 112), 3}, 1, pal::kSoulCyan);
    // The arm holding the lantern out in front, and the lantern itself with a soul inside.
    p.fill(Capsule{at(120, 150), at(150, 136), 16}, pal::kRobe);
    p.stroke(Capsule{at(150, 120), at(160, 126), 3}, 2, pal::kGoldDark);
    p.fillOutlined(RoundedBox{Rect::around(at(160, 152), {16, 22}), 6}, pal::kGoldDark.darken(0.2f));
    p.fill(Circle{at(160, 152), 11}, pal::kSoulTeal);
    p.fill(Circle{at(158, 149), 5}, pal::kSoulCore);
    // The hem catches a little of the lantern's light.
    p.fill(Capsule{at(60, 244), at(140, 244), 6}, pal::kSoulGlow.withAlpha(0.35f));
}

} // namespace

void drawGuideRight(Painter& p) {
    // Stands at the right of the screen: it looks left, towards the room.
    guide(p, [](float x) { return kW - x; });
}

void drawGuideLeft(Painter& p) {
    guide(p, [](float x) { return x; });
}

void drawBubble(Painter& p) {
    const Rect area{4, 4, kBubbleSize - 4.0f, kBubbleSize - 4.0f};
    p.fill(RoundedBox{Rect{area.left + 2, area.top + 6, area.right + 2, area.bottom + 4}, 34}, Rgba{0, 0, 0, 0.35f});
    p.fillOutlined(RoundedBox{area, 34}, vertical(area.top, area.bottom, pal::kPanel.lighten(0.2f), pal::kPanel));
    p.stroke(RoundedBox{Rect{area.left + 7, area.top + 7, area.right - 7, area.bottom - 7}, 28}, 2,
             pal::kPanelBorder.withAlpha(0.7f));
}

void drawHand(Painter& p) {
    // A bony hand from below, its first finger up; the tip of that finger is the top middle of the sprite.
    const float cx = kHandWidth / 2.0f;
    p.glow(Circle{{cx, 14}, 10}, pal::kGoldLight.withAlpha(0.7f), 14);
    p.fillOutlined(Capsule{{cx, 18}, {cx, 78}, 22}, pal::kBone);
    p.fillOutlined(Capsule{{cx + 20, 70}, {cx + 22, 92}, 18}, pal::kBoneShade);
    p.fillOutlined(Capsule{{cx + 36, 80}, {cx + 34, 98}, 16}, pal::kBoneShade);
    p.fillOutlined(Capsule{{cx - 24, 78}, {cx - 36, 64}, 16}, pal::kBone);
    p.fillOutlined(RoundedBox{Rect{cx - 28, 76, cx + 44, 118}, 18}, pal::kBone);
    p.fill(RoundedBox{Rect{cx - 24, 116, cx + 40, 138}, 8}, pal::kRobe);
    p.stroke(Capsule{{cx - 6, 40}, {cx + 6, 40}, 2}, 1, pal::kBoneShade);
    p.stroke(Capsule{{cx - 6, 58}, {cx + 6, 58}, 2}, 1, pal::kBoneShade);
}

void drawTapRing(Painter& p) {
    const Vec2 c{kTapRingSize / 2.0f, kTapRingSize / 2.0f};
    p.glow(Circle{c, 44}, pal::kGoldLight.withAlpha(0.5f), 10);
    p.stroke(Circle{c, 44}, 6, pal::kGoldLight);
}

void drawDim(Painter& p) {
    // Drawn solid: the scene gives it its see-through dimness by its tint.
    p.fill(Box{{0, 0, kDimWidth, kDimHeight}}, kSpotlightDim);
}

void drawSpot(Painter& p) {
    // The dim's own colour along the edges, where the dim's strips meet it, falling off inwards as light
    // does, eased at both ends so that neither the spot's edge nor its clear middle shows a line: gone by
    // kSpotFade from each edge. The rounding of the lit part ends within the slices, so its middle stays
    // clear however far it is stretched.
    constexpr float kEdge = 4, kRound = 40;
    constexpr int kSteps = 32;
    const float s = kSpotSize;
    const float fall = tutorialsprites::kSpotFade - kEdge;
    const Box whole{{-1, -1, s + 1, s + 1}};
    // Nested bands, each reaching a step further in: a point is under every band that reaches past it,
    // so band i's share is what keeps the total at 1 - smoothstep of the depth.
    const auto clearAt = [](float u) { return u * u * (3 - 2 * u); };
    for (int i = 1; i <= kSteps; ++i) {
        const float reaches = float(i) / kSteps;
        const float before = clearAt(float(i - 1) / kSteps), after = clearAt(reaches);
        // The bands from i on leave `before` clear; those after i leave `after`.
        const float alpha = 1 - before / after;
        const float inset = kEdge + fall * reaches;
        const RoundedBox lit{Rect{inset, inset, s - inset, s - inset}, std::clamp(kSpotSlice - inset, 2.0f, kRound)};
        p.fill(subtract(whole, lit), kSpotlightDim.withAlpha(alpha));
    }
}

void drawPrompt(Painter& p) {
    const float s = kPromptSize;
    p.glow(Polygon{{s * 0.3f, s * 0.2f}, {s * 0.75f, s * 0.5f}, {s * 0.3f, s * 0.8f}}, pal::kGoldLight.withAlpha(0.6f),
           8);
    p.fillOutlined(Polygon{{s * 0.3f, s * 0.2f}, {s * 0.75f, s * 0.5f}, {s * 0.3f, s * 0.8f}}, pal::kGold);
}

void drawTyping(Painter& p) {
    for (int i = 0; i < 3; ++i) {
        const Vec2 c{24.0f + 36.0f * float(i), kTypingHeight / 2.0f};
        p.fillOutlined(Circle{c, 10}, pal::kSoulCyan.darken(0.3f - 0.15f * float(i)));
    }
}

} // namespace art
