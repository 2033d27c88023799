/*
 * Paints the stretchable interface pieces and the sky strip. Panels, buttons and bars fill a
 * rounded body, add a border or sheen where they have one and outline the body last. The three
 * button looks come from one routine and differ in colour, in sheen and in how far the face is
 * raised. Bar and trough share one rectangle, so the fill lies exactly over the trough.
 */
#include "scenes/art/InterfaceSprites.h"

namespace art {

using namespace draw;
namespace pal = draw::palette;

namespace {

constexpr float kButtonRadius = 26;
/// How far a raised button's face stands above its shadowed lip.
constexpr float kLip = 8;

/// A vertical gradient over rect, lighter at the top: light falls on the interface from above.
LinearGradient shaded(const Rect& rect, const Rgba& colour, float light, float dark) {
    return LinearGradient{{0, rect.top}, {0, rect.bottom}, Ramp(colour.lighten(light), colour.darken(dark))};
}

/// A button's body: a dark lip under a face raised by lift, a sheen on raised faces, one outline round it.
void button(Painter& painter, const Rgba& colour, float lift, bool sheen, float width = 160, float height = 80) {
    const Rect area{2, 2, width - 2, height - 2};
    const RoundedBox body{area, kButtonRadius};
    painter.fill(body, colour.darken(0.45f));
    // The face keeps its height and slides with lift: at the default height it runs from y = 2 to
    // 70 with lift 8 and from 9 to 77 with lift 1, so a pressed button shows one unit of lip at
    // its foot. lift must stay between 0 and kLip, or the face leaves the body.
    const Rect faceArea{area.left, area.top + kLip - lift, area.right, area.bottom - lift};
    const RoundedBox face{faceArea, kButtonRadius};
    painter.fill(face, shaded(faceArea, colour, 0.25f, 0.08f));
    if (sheen) {
        const float y = faceArea.top + 10;
        painter.fill(Capsule{{area.left + kButtonRadius, y}, {area.right - kButtonRadius, y}, 6}, Rgba{1, 1, 1, 0.28f});
    }
    painter.outline(body);
}

// The inset 1.5 plus the radius 13 is 14.5, just inside kBarSlice, so stretching the middle leaves
// the corners alone.
constexpr Rect kBarArea{1.5f, 1.5f, 118.5f, 30.5f};
constexpr float kBarRadius = 13;

} // namespace

void drawSky(Painter& painter) {
    const Rect sky{0, 0, kSkyStripWidth, kSkyStripHeight};
    const Ramp dusk(
        {Stop{0, pal::kSkyTop}, Stop{0.7f, pal::kSkyBottom}, Stop{1, mix(pal::kSkyBottom, pal::kHorizon, 0.35f)}});
    painter.fill(Box{sky}, LinearGradient{{0, 0}, {0, kSkyStripHeight}, dusk});
}

void drawPanel(Painter& painter) { drawPanelSized(painter, 120, 120); }

void drawPanelSized(Painter& painter, float width, float height) {
    const Rect area{2, 2, width - 2, height - 2};
    const RoundedBox body{area, 26};
    painter.fill(body, shaded(area, pal::kPanel, 0.06f, 0.1f));
    // Inset 6 and radius 26 - 6 = 20 keep the border parallel to the edge round the corners.
    painter.stroke(RoundedBox{area.expanded(-6), 20}, 2.5f, pal::kPanelBorder);
    painter.outline(body);
}

void drawButton(Painter& painter) { button(painter, pal::kButton, kLip, true); }

void drawButtonSized(Painter& painter, float width, float height) {
    button(painter, pal::kButton, kLip, true, width, height);
}

void drawButtonPressed(Painter& painter) { button(painter, pal::kButtonPressed, 1, false); }

void drawButtonDisabled(Painter& painter) { button(painter, pal::kButtonDisabled, kLip * 0.5f, false); }

void drawBar(Painter& painter) {
    const RoundedBox body{kBarArea, kBarRadius};
    painter.fill(body, shaded(kBarArea, Rgba::hex(0xECE6F6), 0.6f, 0.22f));
    painter.fill(Capsule{{kBarArea.left + kBarRadius, 9}, {kBarArea.right - kBarRadius, 9}, 4}, Rgba{1, 1, 1, 0.6f});
    painter.outline(body);
}

void drawBarFrame(Painter& painter) {
    const RoundedBox body{kBarArea, kBarRadius};
    painter.fill(body, shaded(kBarArea, pal::kSceneryNear.withAlpha(0.9f), 0.0f, 0.3f));
    painter.stroke(RoundedBox{kBarArea.expanded(-4), kBarRadius - 4}, 1.5f, pal::kPanelBorder.withAlpha(0.5f));
    painter.outline(body);
}

} // namespace art
