/*
 * Paints the hub's large pictures: the empty room, a furniture set, a pair of music notes and the
 * title emblem. The room is built from the wall forwards, since later layers cover earlier ones
 * and the floor hides wall stones that run past it. Wall, arch and floor take their meeting line
 * from one shared height, so they move together when it changes. Stars and books get their variety
 * from a fixed scatter, so a repaint gives the same picture.
 */
#include "scenes/art/CastSprites.h"
#include "scenes/art/HubArt.h"
#include "scenes/art/RunArtKit.h"

namespace art {

using namespace draw;
using namespace art::kit;
namespace pal = draw::palette;

namespace {

constexpr float kW = kRoomWidth, kH = kRoomHeight;
/// Where the wall meets the floor.
constexpr float kFloorY = 268;
/// The portal's arch stands round the spot where the scene places the portal.
constexpr Vec2 kArchCentre{450, 214};
constexpr Vec2 kWindowCentre{300, 118};
constexpr Rgba kWood = Rgba::hex(0x3A2434);
constexpr Rgba kCandle = Rgba::hex(0xFFC86A);

void wall(Painter& p) {
    p.fill(Box{{0, 0, kW, kFloorY}}, vertical(0, kFloorY, pal::kSceneryNear.darken(0.2f), pal::kSceneryMid));
    // Stones of the wall, faint, in staggered courses.
    for (int row = 0; row < 9; ++row) {
        // Even rows start at x = 0 and odd ones at -40, half a stone further left. The last row
        // runs from y = 248 to 274, past the wall's foot at 268; the skirting and the floor
        // painted later cover its end.
        const float y = 8 + static_cast<float>(row) * 30;
        const float shift = row % 2 ? 0 : 40;
        for (float x = -40 + shift; x < kW; x += 80)
            p.stroke(RoundedBox{{x + 3, y, x + 77, y + 26}, 6}, 1.2f, pal::kSceneryFar.withAlpha(0.22f));
    }
    p.fill(Box{{0, kFloorY - 10, kW, kFloorY}}, pal::kSceneryFar.darken(0.3f));
}

void window(Painter& p) {
    const Vec2 c = kWindowCentre;
    const auto opening = unite(Circle{c, 62}, Box{{c.x - 62, c.y, c.x + 62, c.y + 78}});
    p.glow(opening, pal::kHorizon.withAlpha(0.35f), 26);
    p.fill(opening, LinearGradient{{0, c.y - 62},
                                   {0, c.y + 78},
                                   Ramp({Stop{0, pal::kSkyTop}, Stop{0.6f, pal::kSkyBottom}, Stop{1, pal::kHorizon}})});
    for (int i = 0; i < 14; ++i) {
        const Vec2 at{c.x - 52 + scatter(i, 5) * 104, c.y - 48 + scatter(i, 6) * 70};
        p.fill(Circle{at, 0.6f + scatter(i, 7)}, Rgba{1, 0.96f, 0.9f, 0.8f});
    }
    const Vec2 moon = c + Vec2{26, -26};
    p.glow(Circle{moon, 13}, pal::kMoon.withAlpha(0.5f), 14);
    p.fill(Circle{moon, 13}, pal::kMoon);
    // Far hills under the sky.
    p.fill(intersect(opening, Ellipse{{c.x - 30, c.y + 96}, {80, 34}}), pal::kSceneryFar);
    // This hill reaches x = 420 but the opening ends at 362, so without the intersection it would
    // spill onto the wall.
    p.fill(intersect(opening, Ellipse{{c.x + 50, c.y + 100}, {70, 30}}), pal::kSceneryMid);
    // The frame and its cross.
    p.fill(Box{{c.x - 3, c.y - 62, c.x + 3, c.y + 78}}, kWood.darken(0.2f));
    p.fill(Box{{c.x - 62, c.y + 14, c.x + 62, c.y + 20}}, kWood.darken(0.2f));
    p.stroke(opening, 7, kWood);
    // The 7 unit frame straddles the opening's edge, so growing the shape by half of that puts the
    // ink line on the frame's outer rim.
    p.outline(inflate(opening, 3.5f));
    p.fillOutlined(RoundedBox{{c.x - 76, c.y + 78, c.x + 76, c.y + 90}, 4}, kWood.lighten(0.1f));
}

void arch(Painter& p) {
    const Vec2 c = kArchCentre;
    // The dark hollow the portal hangs in, framed by heavy stones.
    p.fill(unite(Circle{c, 70}, Box{{c.x - 70, c.y, c.x + 70, kFloorY}}), pal::kInk.withAlpha(0.85f));
    for (int i = 0; i < 9; ++i) {
        // Nine stones, 22.5 degrees apart, run from the left over the top to the right. Centred 80
        // out with radius 13, they reach in to 67 and cover the hollow's edge at 70. The middle
        // one, i = 4, is at the top, where the star is set.
        const float a = kPi + static_cast<float>(i) * kPi / 8;
        const Vec2 at = c + direction(a) * 80;
        p.fillOutlined(Circle{at, 13}, mix(pal::kSceneryFar, pal::kSceneryMid, scatter(i, 3)).lighten(0.08f));
    }
    for (const float x : {c.x - 80, c.x + 80})
        for (float y = c.y + 16; y < kFloorY; y += 24)
            p.fillOutlined(RoundedBox{{x - 13, y - 11, x + 13, y + 11}, 5}, pal::kSceneryFar.lighten(0.05f));
    p.fill(star4(c + Vec2{0, -80}, 10, 3), pal::kSoulCyan.withAlpha(0.9f));
}

void sconce(Painter& p, Vec2 at) {
    p.glow(Circle{at + Vec2{0, -18}, 9}, kCandle.withAlpha(0.45f), 34);
    p.fillOutlined(RoundedBox{{at.x - 4, at.y - 12, at.x + 4, at.y + 8}, 2}, pal::kBone);
    p.fill(Ellipse{at + Vec2{0, -19}, {4, 7}}, kCandle);
    p.fill(Ellipse{at + Vec2{0, -17}, {1.8f, 3.5f}}, Rgba{1, 1, 0.9f, 1});
    p.fillOutlined(RoundedBox{{at.x - 10, at.y + 8, at.x + 10, at.y + 14}, 3}, pal::kGoldDark);
}

void floorAndRug(Painter& p) {
    p.fill(Box{{0, kFloorY, kW, kH}}, vertical(kFloorY, kH, kWood.darken(0.1f), kWood.darken(0.55f)));
    for (float y = kFloorY + 14; y < kH; y += 18)
        p.fill(Box{{0, y, kW, y + 1.5f}}, pal::kInk.withAlpha(0.35f));
    const Ellipse rug{{300, 306}, {130, 26}};
    p.fillOutlined(rug, RadialGradient{{300, 300}, 130, Ramp(Rgba::hex(0x6A2E5C), Rgba::hex(0x3C1838))});
    p.stroke(Ellipse{{300, 306}, {110, 19}}, 2.5f, pal::kGold.withAlpha(0.7f));
    // The warm light of the window and the candles on the floor.
    p.fill(Ellipse{{300, 290}, {90, 16}}, Rgba{1, 0.8f, 0.6f, 0.08f});
}

} // namespace

void drawRoom(Painter& p) {
    // The arch has to follow the window: its leftmost stone begins at x = 357 and overlaps the
    // sill, which runs to 376. The floor comes last to cover the overhanging wall stones.
    wall(p);
    window(p);
    arch(p);
    sconce(p, {200, 120});
    sconce(p, {560, 110});
    floorAndRug(p);
}

void drawFurnitureBasic(Painter& p) {
    // A bookshelf of old ledgers of souls.
    const Rect shelf{10, 12, 118, 204};
    p.fillOutlined(RoundedBox{shelf, 4}, vertical(shelf.top, shelf.bottom, kWood.lighten(0.15f), kWood.darken(0.2f)));
    const Rgba spines[5] = {Rgba::hex(0x7A2E3E), Rgba::hex(0x2E4E6A), Rgba::hex(0x5A4A2A), Rgba::hex(0x44306E),
                            Rgba::hex(0x2E5A48)};
    for (int row = 0; row < 3; ++row) {
        const float top = 22 + static_cast<float>(row) * 60;
        p.fill(Box{{18, top, 110, top + 50}}, kWood.darken(0.5f));
        float x = 20;
        for (int i = 0; x < 100; ++i) {
            // Widths lie between 9 and 16 and heights between 36 and 48, so books stay below the
            // top of the 50 unit recess, and x moves on at each turn, which ends the loop. The
            // first book of the top row has scatter 0: it spans x = 20 to 29 and the next starts
            // at 30.
            const float w = 9 + scatter(i, row) * 7;
            const float h = 36 + scatter(i, row + 9) * 12;
            p.fillOutlined(Box{{x, top + 50 - h, x + w, top + 50}}, spines[(i + row) % 5]);
            p.fill(Box{{x + 2, top + 50 - h + 6, x + w - 2, top + 50 - h + 9}}, pal::kGold.withAlpha(0.6f));
            x += w + 1;
        }
        p.fill(Box{{14, top + 50, 114, top + 56}}, kWood.lighten(0.05f));
    }
    p.fillOutlined(Circle{{90, 150}, 11}, RadialGradient{{86, 146}, 14, Ramp(pal::kBone, pal::kBoneShade)});
    p.fill(Circle{{86, 150}, 2.5f}, pal::kInk);
    p.fill(Circle{{94, 150}, 2.5f}, pal::kInk);

    // A round table with the gramophone on it.
    p.fillOutlined(Box{{200, 130, 210, 200}}, kWood.darken(0.1f));
    p.fillOutlined(Ellipse{{205, 200}, {30, 6}}, kWood.darken(0.2f));
    p.fillOutlined(Ellipse{{205, 128}, {58, 10}}, vertical(118, 138, kWood.lighten(0.25f), kWood));
    p.fillOutlined(RoundedBox{{172, 100, 238, 124}, 4}, Rgba::hex(0x4A2A2A));
    p.fill(Box{{176, 104, 234, 108}}, pal::kGold.withAlpha(0.7f));
    p.fillOutlined(Ellipse{{205, 100}, {28, 5}}, pal::kInk.lighten(0.1f));
    p.stroke(Capsule{{212, 98}, {230, 70}, 0}, 3, pal::kGoldDark);
    // The curve's start is given by hand because addCurve leaves it out; the second curve ends on
    // (226, 76) again and closes the horn.
    std::vector<Vec2> horn{{226, 76}, {234, 68}};
    addCurve(horn, {234, 68}, {250, 30}, {272, 24}, 8);
    addCurve(horn, {272, 24}, {262, 62}, {226, 76}, 8);
    const Polygon bell(std::move(horn));
    p.glow(bell, pal::kGold.withAlpha(0.35f), 6);
    p.fillOutlined(bell, LinearGradient{{230, 70}, {272, 24}, Ramp(pal::kGoldDark, pal::kGoldLight)});
}

void drawMusicNotes(Painter& p) {
    const auto note = [&](Vec2 head, float stem, float tilt) {
        // For head (30, 78), stem 44 and tilt 2, the stem runs from (38, 78) to (40, 34) and the
        // flag from there down to (52, 46). The flag is filled apart from this united shape, so it
        // carries no outline.
        const auto shape =
            unite(Ellipse{head, {10, 7.5f}}, Capsule{head + Vec2{8, 0}, head + Vec2{8 + tilt, -stem}, 2.2f});
        p.glow(shape, pal::kGold.withAlpha(0.6f), 8);
        p.fillOutlined(shape,
                       LinearGradient{{head.x, head.y - stem}, {head.x, head.y}, Ramp(pal::kGoldLight, pal::kGold)});
        p.fill(Capsule{head + Vec2{8 + tilt, -stem}, head + Vec2{20 + tilt, -stem + 12}, 3}, pal::kGold);
    };
    note({30, 78}, 44, 2);
    note({64, 58}, 40, 3);
    p.fill(star4({84, 24}, 7, 2), Rgba{1, 1, 1, 0.9f});
}

void drawTitle(Painter& p) {
    // A full moon behind the reaper, his scythe catching its light.
    const Vec2 c{220, 120};
    p.glow(Circle{c, 104}, pal::kMoon.withAlpha(0.35f), 30);
    // The light's centre is about 42 units from the moon's, and 42 + 104 stays under 150, so the
    // ramp has nearly run out at the lower right edge.
    p.fill(Circle{c, 104}, RadialGradient{c - Vec2{30, 30}, 150, Ramp(pal::kMoon, pal::kHorizon.lighten(0.3f))});
    p.fill(Circle{c + Vec2{40, -30}, 14}, pal::kMoon.darken(0.08f));
    p.fill(Circle{c + Vec2{-44, 30}, 10}, pal::kMoon.darken(0.06f));
    for (int i = 0; i < 6; ++i) {
        const Vec2 at{40 + scatter(i, 11) * 360, 20 + scatter(i, 12) * 200};
        p.fill(star4(at, 6 + 4 * scatter(i, 13), 1.8f), pal::kSoulCyan.withAlpha(0.85f));
    }
    // Keeps the current mapping while the origin moves to (130, 20) and the scale grows by 1.9:
    // the reaper's point (10, 10) lands on (149, 39) of this picture. Without putting it back,
    // later painting would be shifted and enlarged too.
    const Transform box = p.transform();
    p.setTransform({box.toPixels(Vec2{130, 20}), box.scale * 1.9f});
    drawReaper(p);
    p.setTransform(box);
}

} // namespace art
