#include "scenes/art/RunInterfaceSprites.h"

#include "scenes/art/RunArtKit.h"

namespace art {

using namespace draw;
using namespace art::kit;
namespace pal = draw::palette;

namespace {

/// A raised round button of the given size, its face lit from above: under every round icon.
void roundButton(Painter& p, float size) {
    const Vec2 c{size / 2, size / 2};
    const float r = size / 2 - 3;
    p.fill(Circle{c, r}, pal::kButton.darken(0.45f));
    p.fill(Circle{c - Vec2{0, 4}, r - 3},
           vertical(4, size - 8, pal::kButton.lighten(0.25f), pal::kButton.darken(0.08f)));
    p.fill(Ellipse{c - Vec2{0, r * 0.55f}, {r * 0.5f, r * 0.16f}}, Rgba{1, 1, 1, 0.25f});
    p.outline(Circle{c, r});
}

/// A bar's rounded shape standing upright in a w x h box.
RoundedBox upright(float w, float h) { return RoundedBox{{1.5f, 1.5f, w - 1.5f, h - 1.5f}, w / 2 - 2}; }

void lightBar(Painter& p, float w, float h) {
    const RoundedBox body = upright(w, h);
    p.fill(body, LinearGradient{{1.5f, 0}, {w - 1.5f, 0}, Ramp(Rgba::hex(0xFFFFFF), Rgba::hex(0xB8B0C8))});
    p.fill(Capsule{{w * 0.35f, w / 2}, {w * 0.35f, h - w / 2}, w * 0.18f}, Rgba{1, 1, 1, 0.7f});
    p.outline(body);
}

} // namespace

void drawRoundButton(Painter& p) { roundButton(p, 120); }

void drawPauseIcon(Painter& p) {
    roundButton(p, 120);
    for (const float x : {48.0f, 72.0f})
        p.fillOutlined(RoundedBox{{x - 7, 36, x + 7, 80}, 4}, pal::kText);
}

void drawRunBarFrame(Painter& p) {
    const RoundedBox body = upright(kRunBarFrameWidth, kRunBarFrameHeight);
    p.fill(body,
           LinearGradient{{0, 0}, {kRunBarFrameWidth, 0}, Ramp(pal::kSceneryNear.darken(0.4f), pal::kSceneryNear)});
    p.stroke(RoundedBox{{5, 5, kRunBarFrameWidth - 5, kRunBarFrameHeight - 5}, kRunBarFrameWidth / 2 - 6}, 1.5f,
             pal::kPanelBorder.withAlpha(0.6f));
    p.outline(body);
}

void drawRunBarFill(Painter& p) { lightBar(p, kRunBarWidth, kRunBarHeight); }

void drawFuelLow(Painter& p) {
    // A warning triangle over a guttering flame.
    const Polygon sign{{50, 8}, {94, 88}, {6, 88}};
    p.glow(sign, pal::kDanger.withAlpha(0.6f), 8);
    p.fillOutlined(inflate(sign, 3), vertical(8, 88, Rgba::hex(0xFF6A5A), pal::kDanger.darken(0.2f)));
    p.fill(Capsule{{50, 34}, {50, 60}, 9}, pal::kText);
    p.fill(Circle{{50, 75}, 5.5f}, pal::kText);
}

void drawPetFull(Painter& p) {
    // A light ring the scene tints: blue when the pet is ready, hot when the dog is.
    p.glow(Shell<Circle>{Circle{{50, 50}, 40}, 6}, Rgba{1, 1, 1, 0.8f}, 8);
    p.stroke(Circle{{50, 50}, 40}, 6, Rgba{1, 1, 1, 1});
    for (int i = 0; i < 8; ++i) {
        const Vec2 d = direction(static_cast<float>(i) * kPi / 4);
        p.fill(star4(Vec2{50, 50} + d * 40, 6, 1.8f), Rgba{1, 1, 1, 1});
    }
}

void drawClearIcon(Painter& p) {
    // Clear the screen: a burst that sweeps everything away.
    roundButton(p, 120);
    const Polygon burst{{60, 22}, {67, 46}, {92, 40}, {74, 58}, {92, 78}, {66, 72},
                        {60, 96}, {54, 72}, {28, 78}, {46, 58}, {28, 40}, {53, 46}};
    p.glow(burst, pal::kGoldLight.withAlpha(0.6f), 6);
    p.fillOutlined(burst, RadialGradient{{60, 58}, 36, Ramp(Rgba{1, 1, 1, 1}, pal::kGold)});
}

void drawShieldIcon(Painter& p) {
    roundButton(p, 120);
    std::vector<Vec2> crest{{32, 32}, {60, 24}, {88, 32}};
    addCurve(crest, {88, 32}, {88, 78}, {60, 96}, 10);
    addCurve(crest, {60, 96}, {32, 78}, {32, 32}, 10);
    const Polygon shield(std::move(crest));
    p.glow(shield, pal::kSoulGlow, 6);
    p.fillOutlined(shield,
                   LinearGradient{{40, 24}, {80, 96}, Ramp(pal::kSoulCyan.lighten(0.4f), pal::kSoulTeal.darken(0.2f))});
    p.stroke(Capsule{{60, 34}, {60, 84}, 0}, 3, pal::kSoulCore);
    p.stroke(Capsule{{42, 50}, {78, 50}, 0}, 3, pal::kSoulCore);
}

void drawDoubleIcon(Painter& p) {
    // Double souls: two coins, one behind the other.
    roundButton(p, 120);
    for (const Vec2 c : {Vec2{48, 52}, Vec2{70, 68}}) {
        p.fillOutlined(Circle{c, 20}, RadialGradient{c - Vec2{6, 6}, 26, Ramp(pal::kGoldLight, pal::kGoldDark)});
        p.stroke(Circle{c, 13}, 2.5f, pal::kGoldDark);
    }
    p.fill(star4({86, 34}, 10, 2.5f), Rgba{1, 1, 1, 0.95f});
}

void drawPetAbilityIcon(Painter& p) {
    // A paw print: the pet's turn.
    roundButton(p, 150);
    const Rgba paw = pal::kText;
    p.fillOutlined(Ellipse{{75, 88}, {22, 18}}, paw);
    for (const Vec2 toe : {Vec2{48, 62}, Vec2{64, 46}, Vec2{86, 46}, Vec2{102, 62}})
        p.fillOutlined(Ellipse{toe, {9, 11}}, paw);
}

void drawFlash(Painter& p) {
    // The clear-screen flash: white from the middle out, the scene gives its strength.
    p.fill(Ellipse{{80, 45}, {78, 43}},
           RadialGradient{{80, 45},
                          78,
                          Ramp({Stop{0, Rgba{1, 1, 1, 1}}, Stop{0.5f, Rgba{1, 1, 1, 1}}, Stop{1, Rgba{1, 1, 1, 0}}})});
}

void drawDoubleGlow(Painter& p) {
    // A soft light behind the score while souls count double; the scene tints it gold.
    p.glow(Capsule{{30, 27.5f}, {130, 27.5f}, 26}, Rgba{1, 1, 1, 0.7f}, 14);
    p.fill(Capsule{{30, 27.5f}, {130, 27.5f}, 26}, Rgba{1, 1, 1, 1});
}

void drawBanner(Painter& p) {
    const Rect area{2, 2, kBannerWidth - 2, kBannerHeight - 2};
    const RoundedBox body{area, 26};
    p.fill(body, vertical(area.top, area.bottom, pal::kPanel.lighten(0.08f).withAlpha(0.95f),
                          pal::kPanel.darken(0.2f).withAlpha(0.95f)));
    p.stroke(RoundedBox{area.expanded(-5), 21}, 2.5f, pal::kGold);
    p.outline(body);
}

} // namespace art
