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

/// A rounded band of a row, in colour, with a rim when one is given.
void rowBand(Painter& p, float width, float height, const Rgba& colour, const Rgba& rim, float rimWidth) {
    const Rect area{1, 1, width - 1, height - 1};
    p.fill(RoundedBox{area, 12}, vertical(area.top, area.bottom, colour.lighten(0.05f), colour.darken(0.05f)));
    if (rimWidth > 0) p.stroke(RoundedBox{area.expanded(-rimWidth / 2), 12 - rimWidth / 2}, rimWidth, rim);
}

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

void drawRow(Painter& p) { drawRowSized(p, kRowWidth, kRowHeight, false); }

void drawOwnRow(Painter& p) { drawRowSized(p, kRowWidth, kRowHeight, true); }

void drawRowSized(Painter& p, float width, float height, bool own) {
    if (own)
        rowBand(p, width, height, mix(pal::kPanel, pal::kSoulTeal, 0.22f), pal::kSoulTeal, 2.5f);
    else
        rowBand(p, width, height, pal::kPanel.lighten(0.07f), pal::kInk, 0);
}

} // namespace art
