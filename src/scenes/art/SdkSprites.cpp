#include "scenes/art/HubArt.h"
#include "scenes/art/RunArtKit.h"
#include "scenes/art/SdkArt.h"

#include <algorithm>
#include <numbers>

namespace art {

using namespace draw;
using namespace art::kit;
namespace pal = draw::palette;

namespace {

constexpr Vec2 kMid{kDialSize / 2.0f, kDialSize / 2.0f};
constexpr float kRingOuter = kRingRadius + kRingWidth / 2;
constexpr float kRingInner = kRingRadius - kRingWidth / 2;

/// The ring's band between its two edges.
auto ringBand() { return subtract(Circle{kMid, kRingOuter}, Circle{kMid, kRingInner}); }

} // namespace

void drawCountdownDial(Painter& p) {
    // Sunk into the screen, as a button that cannot be pressed yet: dark, lit from below.
    const float r = kDialSize / 2.0f - 3;
    p.fill(Circle{kMid, r}, vertical(3, kDialSize - 3.0f, pal::kSceneryNear, pal::kPanel.lighten(0.08f)));
    p.fill(ringBand(), pal::kInk.withAlpha(0.85f));
    p.stroke(Circle{kMid, kRingInner - 2}, 1.5f, pal::kPanelBorder.withAlpha(0.45f));
    p.outline(Circle{kMid, r});
}

void drawCountdownRing(Painter& p, float fraction) {
    if (fraction <= 0.0f) return;
    // The souls' own light: it drains as the seconds run, like a soul spent.
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    constexpr float kTop = -kTurn / 4;
    const float sweep = kTurn * std::min(fraction, 1.0f);
    const Arc ring{kMid, kRingRadius, kTop, sweep, kRingWidth - 1};
    p.fill(ring,
           LinearGradient{{0, kMid.y - kRingOuter}, {0, kMid.y + kRingOuter}, Ramp(pal::kSoulCyan, pal::kSoulTeal)});
    p.fill(Arc{kMid, kRingRadius + 1.5f, kTop, sweep, 2.0f}, pal::kSoulCore.withAlpha(0.5f));
    const Vec2 head = kMid + direction(kTop + sweep) * kRingRadius;
    p.fill(Circle{head, kRingWidth / 2 + 1}, pal::kSoulCyan);
    p.fill(Circle{head, kRingWidth / 2 - 2.5f}, pal::kSoulCore);
}

void drawHalo(Painter& p) {
    const Vec2 mid{kHaloSize / 2.0f, kHaloSize / 2.0f};
    p.glow(Circle{mid, kHaloSize / 6.0f}, pal::kSoulCyan, kHaloSize / 3.0f - 2);
    p.fill(Circle{mid, kHaloSize / 6.0f}, pal::kSoulCyan);
}

void drawCloseButton(Painter& p) { drawRoundFace(p, pal::kButton); }

void drawRowBand(Painter& p, float width, float height, bool own) {
    // The player's own row is lit in a soul's teal and rimmed with it; the others are a shade lighter
    // than the panel.
    const Rgba colour = own ? mix(pal::kPanel, pal::kSoulTeal, 0.22f) : pal::kPanel.lighten(0.07f);
    const Rect area{1, 1, width - 1, height - 1};
    const float radius = 12;
    p.fill(RoundedBox{area, radius}, vertical(area.top, area.bottom, colour.lighten(0.05f), colour.darken(0.05f)));
    if (own) p.stroke(RoundedBox{area.expanded(-1.25f), radius - 1.25f}, 2.5f, pal::kSoulTeal);
}

} // namespace art
