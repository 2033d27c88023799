#include "scenes/art/AppIcon.h"

#include "draw/Bands.h"
#include "scenes/art/CastSprites.h"

namespace art {

using namespace draw;
namespace pal = draw::palette;

namespace {

constexpr Rect kTile{8, 8, 248, 248};
constexpr float kTileRadius = 52;
/// The reaper (100 x 120 design units) is drawn this much larger, standing on the tile's lower edge.
constexpr float kReaperScale = 1.75f;
constexpr Vec2 kReaperAt{128 - 50 * kReaperScale, 244 - 116 * kReaperScale};

} // namespace

void drawAppIcon(Painter& painter) {
    const RoundedBox tile{kTile, kTileRadius};
    const Ramp dusk({Stop{0, pal::kSkyTop}, Stop{0.55f, pal::kSkyBottom}, Stop{1, pal::kHorizon}});
    painter.fill(tile, LinearGradient{{0, kTile.top}, {0, kTile.bottom}, dusk});

    // The moon behind his hood, so that the dark robe stands out even at the smallest sizes.
    const Circle moon{{150, 92}, 58};
    painter.glow(moon, pal::kMoon.withAlpha(0.35f), 26);
    painter.fill(intersect(moon, tile), pal::kMoon);
    painter.fill(intersect(unite(Ellipse{{60, 262}, {120, 60}}, Ellipse{{210, 258}, {110, 46}}), tile),
                 pal::kSceneryNear);

    const Transform icon = painter.transform();
    painter.setTransform({icon.toPixels(kReaperAt), icon.scale * kReaperScale});
    drawReaper(painter);
    painter.setTransform(icon);
    painter.outline(tile);
}

Image paintAppIcon(int size) {
    return paintInBands(size, size, Transform{{0, 0}, float(size) / kAppIconSize}, drawAppIcon, Rounding::Dithered);
}

} // namespace art
