/*
 * Paints the backdrop tiles of the run, with a sky, a far and a near layer for four themes. The
 * functions at the end hand a layer's painting function to shrunk, which scales the painter, runs
 * it and puts the transform back. A layer paints from back to front, first sky or land and then
 * the props, so the order of calls decides what hides what. Y grows downwards, so props are given
 * the y of their ground and subtract heights from it. Scattered details take their place from an
 * index and a salt, and nothing is kept between calls except the state of the painter.
 */
#include "scenes/art/RunScenerySprites.h"

#include "scenes/art/RunArtKit.h"

namespace art {

using namespace draw;
using namespace art::kit;
namespace pal = draw::palette;

namespace {

// Every tile repeats across its width: the skylines have whole cycles, the bands run past both ends and
// everything else stands clear of the left and right edges.
// The tiles are designed in these units and drawn smaller (see the header's sizes): big tiles cost their
// area to draw, and the soft scenery loses little by being stretched.
constexpr float kSkyW = 480, kSkyH = 240;
// Width and height must keep the proportions of the tile in the header, since one factor scales
// both: 448 / 560 = 0.8, and 140 * 0.8 = 112.
constexpr float kFarW = 560, kFarH = 140;
// Here the factor is 525 / 600 = 0.875, which brings 72 down to 63.
constexpr float kNearW = 600, kNearH = 72;

/// Draws a tile designed designWidth wide into a box tileWidth wide.
void shrunk(Painter& p, float designWidth, int tileWidth, void (*draw)(Painter&)) {
    // The caller's transform is kept so that it can be put back after drawing; without that,
    // whatever is painted next would be shrunk too.
    const Transform box = p.transform();
    // The offset stays, so the tile still starts at the box's corner. The factor multiplies the
    // scale already set, so a sky gets 360 / 480 = 0.75 on top of whatever the caller uses.
    p.setTransform({box.offset, box.scale * static_cast<float>(tileWidth) / designWidth});
    draw(p);
    p.setTransform(box);
}

/// A band across the whole tile and a little beyond both ends.
Box band(float width, float top, float bottom) { return Box{{-4, top, width + 4, bottom}}; }

// The middle colour sits at 0.6 of the height, y 144 of 240, which leaves the lower 96 units for
// the change to the horizon colour.
void sky(Painter& p, const Rgba& top, const Rgba& middle, const Rgba& bottom) {
    p.fill(Box{{0, 0, kSkyW, kSkyH}},
           LinearGradient{{0, 0}, {0, kSkyH}, Ramp({Stop{0, top}, Stop{0.6f, middle}, Stop{1, bottom}})});
}

// Uses four salts in a row, from salt to salt + 3, for x, y, size and brightness. The themes pass
// 11, 23, 41 and 61, so their runs do not overlap; a new sky needs a start at least four away from
// these, or a star's size would follow another sky's positions.
void stars(Painter& p, int count, float maxY, int salt) {
    for (int i = 0; i < count; ++i) {
        // The margin of 8 on both sides keeps stars off the seam, where a cut one would show: a
        // scatter value of 0.5 gives x = 8 + 0.5 * 464 = 240.
        const Vec2 at{8 + scatter(i, salt) * (kSkyW - 16), 6 + scatter(i, salt + 1) * maxY};
        const float r = 0.6f + scatter(i, salt + 2) * 1.1f;
        p.fill(Circle{at, r}, Rgba{1, 0.96f, 0.9f, 0.5f + 0.5f * scatter(i, salt + 3)});
    }
    // These two larger stars have fixed places and appear in every theme's sky, so a moon or cloud
    // put near them will cover them.
    p.fill(star4({60, 30}, 5, 1.2f), Rgba{1, 1, 1, 0.9f});
    p.fill(star4({410, 50}, 4, 1), Rgba{1, 1, 1, 0.8f});
}

// Everything is measured in radii, so the moon can be resized by r alone. The glow goes first and
// the disc covers its middle, leaving a halo.
void moon(Painter& p, Vec2 at, float r, const Rgba& colour) {
    p.glow(Circle{at, r}, colour.withAlpha(0.45f), r * 1.2f);
    // The light starts up and to the left of the centre. The far rim lies about 1.42 r from that
    // point, so a gradient of 1.4 r reaches its dark end just at the lower right edge.
    p.fill(Circle{at, r}, RadialGradient{at - Vec2{r * 0.3f, r * 0.3f}, r * 1.4f, Ramp(colour, colour.darken(0.15f))});
    p.fill(Circle{at + Vec2{r * 0.35f, -r * 0.2f}, r * 0.18f}, colour.darken(0.12f));
    p.fill(Circle{at + Vec2{-r * 0.3f, r * 0.35f}, r * 0.12f}, colour.darken(0.1f));
}

// The point given is the centre of the lower capsule's left end, so the cloud reaches 8 further
// left and ends 8 beyond the length: one at x 380 with length 70 ends at 458, clear of the seam at
// 480. The colours passed are translucent, so the part where both capsules overlap looks denser.
void cloud(Painter& p, Vec2 at, float length, const Rgba& colour) {
    p.fill(Capsule{at, at + Vec2{length, 0}, 8}, colour);
    p.fill(Capsule{at + Vec2{length * 0.2f, -6}, at + Vec2{length * 0.6f, -6}, 10}, colour);
}

// --- Theme 1: the graveyard hills ---------------------------------------------------------------------

void gravestone(Painter& p, float x, float ground, float h, const Rgba& c) {
    // Joined into one shape before filling, so the outline runs round the whole stone and draws no
    // line where the round top meets the slab.
    const auto stone = unite(Circle{{x, ground - h + 6}, 6}, Box{{x - 6, ground - h + 6, x + 6, ground + 2}});
    p.fillOutlined(stone, vertical(ground - h, ground, c.lighten(0.2f), c.darken(0.1f)));
    // A capsule of radius 0 is just its centre line, so stroking it gives a plain line with the
    // stroke's width. The same trick draws the planks and the roof snow of the longhouse.
    p.stroke(Capsule{{x - 3, ground - h + 9}, {x + 3, ground - h + 9}, 0}, 1, c.darken(0.4f));
}

// The arms sit 5 below the top whatever the height, so a taller cross grows in its foot and not in
// its head.
void cross(Painter& p, float x, float ground, float h, const Rgba& c) {
    p.fillOutlined(
        unite(Box{{x - 2, ground - h, x + 2, ground + 2}}, Box{{x - 7, ground - h + 5, x + 7, ground - h + 9}}), c);
}

void deadTree(Painter& p, float x, float ground, float h, const Rgba& c) {
    p.fill(Capsule{{x, ground}, {x + 2, ground - h}, 4}, c);
    p.fill(Capsule{{x + 1, ground - h * 0.55f}, {x + 14, ground - h * 0.85f}, 2.5f}, c);
    p.fill(Capsule{{x + 1, ground - h * 0.7f}, {x - 12, ground - h * 0.95f}, 2.5f}, c);
    // This twig starts on the right-hand branch and not on the trunk. At the height of 40 in use,
    // the branch passes x + 10 about 30 above the ground, close to the twig's start at 31.
    p.fill(Capsule{{x + 10, ground - h * 0.78f}, {x + 16, ground - h * 0.7f}, 1.5f}, c);
}

void graveyardSky(Painter& p) {
    sky(p, pal::kSkyTop, pal::kSkyBottom, mix(pal::kSkyBottom, pal::kHorizon, 0.6f));
    stars(p, 60, 150, 11);
    moon(p, {330, 60}, 15, pal::kMoon);
    cloud(p, {70, 110}, 60, Rgba::hex(0x6A3A80, 0.5f));
    cloud(p, {300, 150}, 80, Rgba::hex(0x7A4A88, 0.45f));
}

void graveyardFar(Painter& p) {
    const Rgba back = mix(pal::kSceneryFar, Rgba::hex(0x8A7AB8), 0.45f);
    // The second number of each wave is its count of cycles over the tile and must stay whole, or
    // the ridge would step at the seam.
    fillLand(p, kFarW, 56, kFarH, {Wave{10, 2, 0.5f}, Wave{5, 5, 1.3f}}, back);
    // A chapel on the far hill, its window lit.
    const float cx = 360, ground = 90;
    const Rgba wall = mix(pal::kSceneryFar, Rgba::hex(0x6A5A9A), 0.4f);
    // The wall runs 30 below its ground line, to y 120, so that the nearer hill painted later
    // hides its foot and no gap opens under it.
    p.fill(Box{{cx - 22, ground - 30, cx + 22, ground + 30}}, wall);
    p.fill(Polygon{{cx - 26, ground - 30}, {cx, ground - 48}, {cx + 26, ground - 30}}, wall);
    p.fill(Box{{cx + 8, ground - 66, cx + 20, ground - 30}}, wall);
    // The steeple's tip is at 90 - 86 = 4, so the chapel can move up by 4 at most before it leaves
    // the tile.
    p.fill(Polygon{{cx + 6, ground - 66}, {cx + 14, ground - 86}, {cx + 22, ground - 66}}, wall);
    p.glow(RoundedBox{{cx - 6, ground - 22, cx + 2, ground - 10}, 3}, pal::kGoldLight.withAlpha(0.6f), 6);
    p.fill(RoundedBox{{cx - 6, ground - 22, cx + 2, ground - 10}, 3}, pal::kGoldLight);
    const Rgba front = pal::kSceneryFar;
    fillLand(p, kFarW, 84, kFarH, {Wave{9, 3, 2.0f}, Wave{4, 7, 0.2f}}, vertical(70, kFarH, front, front.darken(0.3f)));
    for (const float x : {90.0f, 180.0f, 470.0f})
        deadTree(p, x, 86, 40, front.darken(0.2f));
}

// The fence is painted before the land and the stones after it, which puts the graves in front of
// the fence and sinks the posts behind the rise of the ground.
void graveyardNear(Painter& p) {
    const Rgba ground = pal::kSceneryNear;
    // The iron fence's rails run the whole way; its posts stand clear of the ends.
    p.fill(band(kNearW, 18, 20), Rgba::hex(0x0E0A1E));
    p.fill(band(kNearW, 30, 32), Rgba::hex(0x0E0A1E));
    for (int i = 0; i < 30; ++i) {
        // Posts stand from 10 to 590. The step of 20 carries on across the seam, because the next
        // tile's first post is at 600 + 10.
        const float x = 10 + static_cast<float>(i) * 20;
        p.fill(Box{{x - 1.2f, 14, x + 1.2f, 40}}, Rgba::hex(0x0E0A1E));
        p.fill(Polygon{{x - 3, 15}, {x, 9}, {x + 3, 15}}, Rgba::hex(0x0E0A1E));
    }
    fillLand(p, kNearW, 40, kNearH, {Wave{3, 4, 0.3f}, Wave{1.5f, 11, 1.0f}},
             vertical(34, kNearH, ground.lighten(0.08f), ground.darken(0.4f)));
    const Rgba stone = Rgba::hex(0x5A4E78);
    const float xs[] = {40, 110, 175, 250, 330, 395, 470, 540};
    // The bound must match the number of places in xs. Every third stone from the second is a
    // cross, which gives crosses at 110, 330 and 540.
    for (int i = 0; i < 8; ++i) {
        const float h = 18 + scatter(i, 5) * 12;
        if (i % 3 == 1)
            cross(p, xs[i], 42, h + 4, stone.darken(0.1f));
        else
            gravestone(p, xs[i], 42, h, stone);
    }
    // Tufts come after the stones so that grass overlaps their feet. One tuft is a single zigzag
    // with two points, reaching from x - 3 to x + 4, so the margin of 8 keeps it inside the tile.
    for (int i = 0; i < 40; ++i) {
        const float x = 8 + scatter(i, 9) * (kNearW - 16);
        p.fill(Polygon{{x - 3, 44}, {x - 1, 36}, {x + 1, 44}, {x + 3, 37}, {x + 4, 44}}, ground.lighten(0.15f));
    }
}

// --- Theme 2: the shrine at dusk ----------------------------------------------------------------------

void pagoda(Painter& p, float x, float ground, float scale, const Rgba& c) {
    // y is the floor of the current storey and climbs with every turn of the loop; what is left in
    // it afterwards is where the spire stands.
    float y = ground;
    for (int tier = 0; tier < 4; ++tier) {
        // Half widths shrink 22, 18, 14, 10 at scale 1. The flat top of a roof is half as wide as
        // its eaves' w, 11 for the first, which just carries the next wall of 0.6 * 18 = 10.8.
        const float w = (22 - static_cast<float>(tier) * 4) * scale;
        const float h = 12 * scale;
        p.fill(Box{{x - w * 0.6f, y - h, x + w * 0.6f, y}}, c);
        p.fill(Polygon{{x - w - 6 * scale, y - h - 2 * scale},
                       {x - w, y - h + 2 * scale},
                       {x + w, y - h + 2 * scale},
                       {x + w + 6 * scale, y - h - 2 * scale},
                       {x + w * 0.5f, y - h - 6 * scale},
                       {x - w * 0.5f, y - h - 6 * scale}},
               c);
        // The step is the wall's height plus the roof's rise above it, so the next storey stands
        // exactly on the roof. With ground 102 and scale 1 the floors are 102, 84, 66 and 48, and
        // the spire starts at 30.
        y -= h + 6 * scale;
    }
    p.fill(Capsule{{x, y}, {x, y - 14 * scale}, 2 * scale}, c);
}

void shrineSky(Painter& p) {
    sky(p, Rgba::hex(0x2A0E3A), Rgba::hex(0x8A2E5A), Rgba::hex(0xF09060));
    stars(p, 30, 80, 23);
    const Vec2 sun{250, 180};
    p.glow(Circle{sun, 28}, Rgba::hex(0xFFC090, 0.6f), 40);
    // The gradient's ends are the sun's top and bottom, 180 - 28 and 180 + 28, and have to move
    // with it. The clouds follow later, so the one at 180, 190 drifts across the disc.
    p.fill(Circle{sun, 28}, vertical(152, 208, Rgba::hex(0xFFE8C0), Rgba::hex(0xFF9A70)));
    for (const Vec2 c : {Vec2{60, 130}, Vec2{180, 190}, Vec2{330, 160}, Vec2{380, 205}})
        cloud(p, c, 70, Rgba::hex(0xC04A6A, 0.6f));
}

void shrineFar(Painter& p) {
    // The great mountain stands once on every tile, the ranges roll on.
    const Rgba back = Rgba::hex(0x9A4A78);
    p.fill(Polygon{{180, 90}, {262, 22}, {276, 20}, {360, 90}}, back);
    // The snow shares the summit's two points, and its outer ends at y 36 lie on the slopes, so a
    // change to the mountain needs the same change here.
    p.fill(Polygon{{244, 36}, {262, 22}, {276, 20}, {294, 36}, {284, 34}, {276, 40}, {268, 33}, {256, 40}},
           Rgba::hex(0xF4E0EA));
    fillLand(p, kFarW, 80, kFarH, {Wave{8, 3, 0.8f}, Wave{4, 7, 2.2f}}, back.darken(0.15f));
    const Rgba front = Rgba::hex(0x6A2A56);
    fillLand(p, kFarW, 100, kFarH, {Wave{6, 4, 1.5f}, Wave{3, 9, 0.4f}},
             vertical(90, kFarH, front, front.darken(0.35f)));
    // Pagodas take the colour of the front ridge and stand near its base line of 100, so that both
    // read as one silhouette.
    pagoda(p, 100, 102, 1.0f, front);
    pagoda(p, 440, 100, 0.8f, front);
    for (int i = 0; i < 12; ++i) {
        // Treetops are 12 wide to either side. The last centre is at most 20 + 495 + 12 = 527,
        // which leaves the crown ending at 539 of 560.
        const float x = 20 + static_cast<float>(i) * 45 + scatter(i, 4) * 12;
        p.fill(Ellipse{{x, 100}, {12, 8}}, front.darken(0.1f));
    }
}

void torii(Painter& p, float x, float ground) {
    const Rgba red = Rgba::hex(0xD8342E);
    const Rgba dark = Rgba::hex(0x2A0E14);
    for (const float side : {-1.0f, 1.0f})
        p.fillOutlined(Box{{x + side * 24 - 3, ground - 54, x + side * 24 + 3, ground + 2}}, red);
    p.fillOutlined(Box{{x - 32, ground - 44, x + 32, ground - 40}}, red);
    p.fillOutlined(Polygon{{x - 42, ground - 60},
                           {x - 36, ground - 54},
                           {x + 36, ground - 54},
                           {x + 42, ground - 60},
                           {x + 30, ground - 56},
                           {x - 30, ground - 56}},
                   dark);
    p.fillOutlined(Box{{x - 3, ground - 54, x + 3, ground - 44}}, red);
}

void stoneLantern(Painter& p, float x, float ground) {
    const Rgba stone = Rgba::hex(0x6A5A6A);
    p.fillOutlined(Box{{x - 3, ground - 14, x + 3, ground + 1}}, stone);
    // The glow lies under the lamp box, which covers its middle, and the roof is painted last to
    // cut off the light above.
    p.glow(Box{{x - 5, ground - 22, x + 5, ground - 14}}, pal::kGoldLight.withAlpha(0.7f), 6);
    p.fillOutlined(Box{{x - 5, ground - 22, x + 5, ground - 14}}, pal::kGoldLight);
    p.fillOutlined(Polygon{{x - 9, ground - 22}, {x, ground - 29}, {x + 9, ground - 22}}, stone);
}

void shrineNear(Painter& p) {
    const Rgba ground = Rgba::hex(0x2E1020);
    fillLand(p, kNearW, 46, kNearH, {Wave{2, 3, 0.5f}, Wave{1, 8, 1.1f}},
             vertical(40, kNearH, ground.lighten(0.1f), ground.darken(0.4f)));
    // Cherry trees in bloom.
    for (const float x : {70.0f, 430.0f}) {
        p.fill(Capsule{{x, 48}, {x + 4, 20}, 5}, Rgba::hex(0x1A0810));
        // Both trees use the same indexes and salts, so their crowns have the same shape, shifted
        // by 360. Blossoms spread from x - 16 to x + 20, around the trunk that leans to x + 4.
        for (int i = 0; i < 7; ++i)
            p.fill(Circle{{x - 16 + scatter(i, 31) * 36, 10 + scatter(i, 32) * 14}, 8}, Rgba::hex(0xF08AB0, 0.9f));
    }
    torii(p, 250, 46);
    for (const float x : {170.0f, 330.0f, 540.0f})
        stoneLantern(p, x, 47);
    for (int i = 0; i < 30; ++i) {
        const float x = 8 + scatter(i, 17) * (kNearW - 16);
        p.fill(Ellipse{{x, 56 + scatter(i, 18) * 10}, {2, 1.2f}}, Rgba::hex(0xF08AB0, 0.8f));
    }
}

// --- Theme 3: the Norse fjord -------------------------------------------------------------------------

constexpr int kCurtainSteps = 20;

void fjordSky(Painter& p) {
    sky(p, Rgba::hex(0x060C24), Rgba::hex(0x16306A), Rgba::hex(0x4A6AA0));
    stars(p, 70, 170, 41);
    // Aurora curtains: wavy bands with whole cycles, so they carry on into the next tile.
    const Rgba greens[2] = {Rgba::hex(0x4AF0A0, 0.35f), Rgba::hex(0x3AD0E0, 0.3f)};
    // The curtain is one closed outline: its upper edge from left to right, then its lower edge
    // back again. Walking both the same way would make the shape cross itself.
    for (int k = 0; k < 2; ++k) {
        std::vector<Vec2> pts;
        const float base = 60 + static_cast<float>(k) * 30;
        // Few points: every edge of a polygon costs at every pixel near it, and the curtains are soft.
        for (int i = -1; i <= kCurtainSteps + 1; ++i) {
            // Steps are 24 units wide and run one beyond both ends, from -24 to 504, so the
            // outline's upright ends stay outside the tile even after growing by 8.
            const float x = kSkyW * static_cast<float>(i) / kCurtainSteps;
            pts.push_back({x, base + 18 * std::sin(2 * kPi * 2 * x / kSkyW + static_cast<float>(k))});
        }
        for (int i = kCurtainSteps + 1; i >= -1; --i) {
            const float x = kSkyW * static_cast<float>(i) / kCurtainSteps;
            // The lower edge hangs 40 below the upper and swings by 14 against 18, so at least 40
            // - 18 - 14 = 8 units remain between them. Larger swings could make the edges meet.
            pts.push_back({x, base + 40 + 14 * std::sin(2 * kPi * 3 * x / kSkyW + static_cast<float>(k) * 2)});
        }
        // A wide faint fill and the curtain itself: as soft as a glow at a fraction of its cost.
        const Polygon curtain(std::move(pts));
        // Painted first and at 0.4 of the curtain's strength, 0.14 for the first colour, so the
        // curtain itself stays the brighter core.
        p.fill(inflate(curtain, 8), greens[k].withAlpha(greens[k].a * 0.4f));
        p.fill(curtain, greens[k]);
    }
    moon(p, {380, 40}, 14, Rgba::hex(0xE8F0FF));
}

void fjordFar(Painter& p) {
    const Rgba rock = Rgba::hex(0x5A78A8);
    // Kept in one array because the rock and its snow must follow the same ridge: the calls below
    // share these waves, the base of 64 and the 112, and a change to one call alone would lift the
    // snow off the rock.
    const Wave peaks[] = {Wave{22, 3, 1.57f}, Wave{10, 7, 1.2f}, Wave{5, 13, 2.0f}};
    fillLand(p, kFarW, 64, kFarH, peaks, vertical(20, 110, rock.lighten(0.15f), rock.darken(0.1f)), 112);
    // Snow on the high ground: a mantle along the ridge (the range less itself moved down), only above the
    // snowline.
    skyline(kFarW, 64, 102, peaks, 112, [&](const Polygon& piece) {
        // Only points at the piece, so it must not outlive this callback.
        const ShapeRef<Polygon> ridge{&piece};
        // Grown sideways past the piece's own ends, so that no sliver of snow is left along them.
        const auto below = inflate(translate(ridge, {0, 14}), 4);
        // The box is the snowline: nothing below y 58 stays white, even where the ridge itself
        // dips lower.
        p.fill(intersect(subtract(ridge, below), Box{{-4, 0, kFarW + 4, 58}}), Rgba::hex(0xE8F2FF));
    });
    const Rgba near = Rgba::hex(0x34507E);
    // The base of these hills is covered by the water painted next, which gives them a level shore
    // at y 104.
    fillLand(p, kFarW, 92, kFarH, {Wave{10, 4, 2.4f}, Wave{5, 9, 0.1f}}, near);
    // The fjord's still water, with light on it.
    p.fill(band(kFarW, 104, kFarH + 2), vertical(104, kFarH, Rgba::hex(0x2A4A80), Rgba::hex(0x10204A)));
    for (int i = 0; i < 14; ++i) {
        // The margin of 60 leaves room for the longest glint: 20 + 500 + 12 + 20 = 552, plus its
        // round end, still inside 560.
        const float x = 20 + scatter(i, 51) * (kFarW - 60);
        const float y = 110 + scatter(i, 52) * 24;
        p.fill(Capsule{{x, y}, {x + 12 + scatter(i, 53) * 20, y}, 1.5f}, Rgba::hex(0xA8C8F0, 0.6f));
    }
}

void longhouse(Painter& p, float x, float ground) {
    const Rgba wood = Rgba::hex(0x3A2A24);
    const Rgba roof = Rgba::hex(0x1E2438);
    p.fillOutlined(Box{{x - 40, ground - 22, x + 40, ground + 2}},
                   vertical(ground - 22, ground, wood.lighten(0.15f), wood));
    for (int i = 0; i < 7; ++i) {
        const float px = x - 34 + static_cast<float>(i) * 11;
        p.stroke(Capsule{{px, ground - 20}, {px, ground}, 0}, 1, wood.darken(0.4f));
    }
    // The eaves lie 2 below the wall's top edge and the roof is painted over it, so the upper
    // outline of the wall and the tops of the planks are hidden.
    p.fillOutlined(Polygon{{x - 48, ground - 20}, {x - 36, ground - 44}, {x + 36, ground - 44}, {x + 48, ground - 20}},
                   roof);
    p.stroke(Capsule{{x - 40, ground - 26}, {x + 40, ground - 26}, 0}, 2.5f, Rgba::hex(0xE8F2FF));
    // Dragon-headed gables crossing over the roof's ends.
    for (const float side : {-1.0f, 1.0f}) {
        const float gx = x + side * 36;
        p.fillOutlined(Capsule{{gx - 6, ground - 38}, {gx + 6, ground - 52}, 3}, wood.lighten(0.2f));
        p.fillOutlined(Capsule{{gx + 6, ground - 38}, {gx - 6, ground - 52}, 3}, wood.lighten(0.2f));
    }
    p.glow(Box{{x - 5, ground - 14, x + 5, ground}}, pal::kGold.withAlpha(0.7f), 6);
    p.fill(Box{{x - 5, ground - 14, x + 5, ground}}, pal::kGoldLight);
}

// Three overlapping triangles, wider towards the foot. With ground 50 and h 40 their tips are at
// 10, 20 and 30, their lower edges at 26, 36 and 46, and their half widths about 8.8, 12.8 and
// 16.8.
void pine(Painter& p, float x, float ground, float h, const Rgba& c) {
    for (int k = 0; k < 3; ++k) {
        const float top = ground - h + static_cast<float>(k) * h * 0.25f;
        const float w = h * (0.22f + 0.1f * static_cast<float>(k));
        p.fill(Polygon{{x, top}, {x + w, top + h * 0.4f}, {x - w, top + h * 0.4f}}, c);
    }
    // The snow cap has the slope of the top triangle, 0.1 wide at 0.18 down against 0.22 at 0.4,
    // so it covers the tip without sticking out at the sides.
    p.fill(Polygon{{x, ground - h}, {x + h * 0.1f, ground - h * 0.82f}, {x - h * 0.1f, ground - h * 0.82f}},
           Rgba::hex(0xE8F2FF));
}

void fjordNear(Painter& p) {
    fillLand(p, kNearW, 48, kNearH, {Wave{2.5f, 3, 0.9f}, Wave{1, 10, 0.2f}},
             vertical(44, kNearH, Rgba::hex(0xD8E8FA), Rgba::hex(0x7A90B8)));
    fillLand(p, kNearW, 58, kNearH, {Wave{2, 5, 0.4f}}, Rgba::hex(0x3A4A6A));
    // The outermost trees are half a crown, 16.8, away from the seam: they span from about 13 to
    // 592.
    for (const float x : {30.0f, 200.0f, 250.0f, 470.0f, 575.0f})
        pine(p, x, 50, 40, Rgba::hex(0x14222E));
    longhouse(p, 120, 50);
    longhouse(p, 370, 50);
}

// --- Theme 4: the dark stone wall ---------------------------------------------------------------------

void tower(Painter& p, float x, float ground, float w, float h, const Rgba& c) {
    p.fill(Box{{x - w, ground - h, x + w, ground + 2}}, c);
    p.fill(Polygon{{x - w - 4, ground - h}, {x, ground - h - w * 2.2f}, {x + w + 4, ground - h}}, c.darken(0.15f));
    for (int i = 0; i < 3; ++i) {
        const float y = ground - h + 14 + static_cast<float>(i) * 18;
        // Stops before a window would reach below the ground. A tower 62 high gets three; one 40
        // high gets two, the second ending exactly on the ground line.
        if (y > ground - 8) break;
        const RoundedBox window{{x - 2.5f, y, x + 2.5f, y + 8}, 2.5f};
        p.glow(window, pal::kGold.withAlpha(0.5f), 4);
        p.fill(window, pal::kGoldLight);
    }
}

void castleSky(Painter& p) {
    sky(p, Rgba::hex(0x0E0C1C), Rgba::hex(0x38304E), Rgba::hex(0x6A5468));
    stars(p, 40, 120, 61);
    moon(p, {120, 56}, 14, Rgba::hex(0xF0C8B0));
    for (const Vec2 c : {Vec2{40, 120}, Vec2{230, 90}, Vec2{330, 150}, Vec2{160, 180}})
        cloud(p, c, 90, Rgba::hex(0x4A4060, 0.7f));
}

void castleFar(Painter& p) {
    const Rgba stone = Rgba::hex(0x5A5670);
    fillLand(p, kFarW, 100, kFarH, {Wave{8, 2, 0.6f}, Wave{3, 6, 1.4f}}, stone.darken(0.2f));
    // The keep and its towers, and a curtain wall with battlements running between them.
    const float ground = 104;
    // The wall goes beyond the tile's bottom, and the land painted last covers its foot.
    p.fill(Box{{150, ground - 40, 410, ground + 40}}, stone);
    for (int i = 0; i < 13; ++i) {
        const float x = 152 + static_cast<float>(i) * 20;
        // The teeth reach 1 unit into the wall, so that no thin line of background shows between
        // them.
        p.fill(Box{{x, ground - 48, x + 10, ground - 39}}, stone);
    }
    // The two outer towers of the wall are centred 10 inside its ends at 150 and 410 and are 13
    // wide to either side, so they cover those ends and must be painted after the wall.
    tower(p, 160, ground, 13, 62, stone.lighten(0.08f));
    tower(p, 280, ground, 18, 60, stone.lighten(0.12f));
    tower(p, 400, ground, 13, 58, stone.lighten(0.08f));
    tower(p, 60, ground + 6, 10, 40, stone.darken(0.1f));
    tower(p, 500, ground + 6, 10, 46, stone.darken(0.1f));
    fillLand(p, kFarW, 118, kFarH, {Wave{4, 3, 2.0f}}, vertical(110, kFarH, stone.darken(0.35f), stone.darken(0.6f)));
}

void torch(Painter& p, float x, float y) {
    p.fill(Capsule{{x, y}, {x, y + 8}, 3}, Rgba::hex(0x3A2414));
    const Polygon flame{{x - 4, y - 1}, {x, y - 12}, {x + 4, y - 1}};
    // The glow spreads from a small circle inside the flame and is laid first, so the flame stays
    // sharp on top.
    p.glow(Circle{{x, y - 4}, 4}, Rgba::hex(0xFF9A3A, 0.7f), 16);
    p.fill(flame, vertical(y - 12, y, Rgba::hex(0xFFE08A), Rgba::hex(0xFF6A2A)));
}

void castleNear(Painter& p) {
    const Rgba stone = Rgba::hex(0x2C2838);
    // Merlons stand at a pitch that divides the tile, half a pitch in from each end.
    const float pitch = kNearW / 20;
    for (int i = 0; i < 20; ++i) {
        // With a pitch of 30 the centres run from 15 to 585, so the gap over the seam is as wide
        // as the others. A merlon is 16.8 wide and the gap 13.2.
        const float x = pitch * (static_cast<float>(i) + 0.5f);
        p.fillOutlined(Box{{x - pitch * 0.28f, 8, x + pitch * 0.28f, 22}},
                       vertical(8, 22, stone.lighten(0.15f), stone));
    }
    // Starts 2 above the merlons' lower edge and is painted over them, which hides their bottom
    // outline and makes them grow out of the wall.
    p.fill(band(kNearW, 20, kNearH + 2), vertical(20, kNearH, stone.lighten(0.08f), stone.darken(0.45f)));
    p.fill(band(kNearW, 19, 22), Rgba::hex(0x120C1E));
    // Courses of stone: mortar lines across, joints staggered course by course.
    for (int row = 0; row < 5; ++row) {
        const float y = 32 + static_cast<float>(row) * 10;
        p.fill(band(kNearW, y - 0.6f, y + 0.6f), stone.darken(0.5f));
        for (int i = 0; i < 30; ++i) {
            // Stones are 20 wide. Even rows have joints at 5, 25 and so on, odd rows at 15, 35 and
            // so on, half a stone apart; the last ones, 585 and 595, carry on evenly into the next
            // tile.
            const float x = kNearW / 30 * (static_cast<float>(i) + (row % 2 == 0 ? 0.25f : 0.75f));
            p.fill(Box{{x - 0.6f, y - 10, x + 0.6f, y}}, stone.darken(0.5f));
        }
    }
    for (int i = 0; i < 3; ++i)
        torch(p, kNearW / 3 * (static_cast<float>(i) + 0.5f), 36);
    for (const float x : {90.0f, 410.0f}) {
        p.fill(Box{{x - 10, 24, x + 10, 72}}, Rgba::hex(0x5A1E2A));
        // The cloth's lower end is shaped by painting wall colour over it, which leaves a point at
        // 66 in the middle and 60 at the sides. A different wall colour has to be matched here.
        p.fill(Polygon{{x - 10, 60}, {x, 66}, {x + 10, 60}, {x + 10, 72}, {x - 10, 72}}, stone.darken(0.3f));
        p.fill(Circle{{x, 40}, 5}, pal::kGold);
    }
}

} // namespace

// A layer's design width and tile width have to be passed as a pair, since their ratio is the
// scale; mixing layers would leave the tile too small for its box or spilling out of it.
void drawTheme1Sky(Painter& p) { shrunk(p, kSkyW, kSkyTileWidth, graveyardSky); }
void drawTheme1Far(Painter& p) { shrunk(p, kFarW, kFarTileWidth, graveyardFar); }
void drawTheme1Near(Painter& p) { shrunk(p, kNearW, kNearTileWidth, graveyardNear); }
void drawTheme2Sky(Painter& p) { shrunk(p, kSkyW, kSkyTileWidth, shrineSky); }
void drawTheme2Far(Painter& p) { shrunk(p, kFarW, kFarTileWidth, shrineFar); }
void drawTheme2Near(Painter& p) { shrunk(p, kNearW, kNearTileWidth, shrineNear); }
void drawTheme3Sky(Painter& p) { shrunk(p, kSkyW, kSkyTileWidth, fjordSky); }
void drawTheme3Far(Painter& p) { shrunk(p, kFarW, kFarTileWidth, fjordFar); }
void drawTheme3Near(Painter& p) { shrunk(p, kNearW, kNearTileWidth, fjordNear); }
void drawTheme4Sky(Painter& p) { shrunk(p, kSkyW, kSkyTileWidth, castleSky); }
void drawTheme4Far(Painter& p) { shrunk(p, kFarW, kFarTileWidth, castleFar); }
void drawTheme4Near(Painter& p) { shrunk(p, kNearW, kNearTileWidth, castleNear); }

} // namespace art
