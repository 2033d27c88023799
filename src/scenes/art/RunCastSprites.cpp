/*
 * Paints the cast as flat vector shapes laid down back to front, so that a later shape covers what
 * lies under it; the order of the calls is therefore part of each picture. Coordinates are fixed
 * numbers inside a sprite's own box, with y growing downwards. The reapers share one routine
 * steered by a table of looks, the scythes share a handle and mostly a curved blade builder, and
 * the pets and their abilities are painted shape by shape. Nothing is kept between calls: the
 * Painter passed in receives all output.
 */
#include "scenes/art/RunCastSprites.h"

#include "scenes/art/RunArtKit.h"

namespace art {

using namespace draw;
using namespace art::kit;
namespace pal = draw::palette;

namespace {

Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// ---------------------------------------------------------------------------------------------------------
// Reapers: one body, told apart by robe colour, headwear and what hangs at the belt.

enum class Headwear { Plain, Horns, Peak, Pauldron, Kasa, Antlers, Halo };

// The table below fills these members by position. Three of the four are colours, so swapping robe
// and trim would still compile and just paint the wrong parts.
struct ReaperLook {
    Rgba robe;
    Rgba trim;
    Headwear headwear;
    Rgba eyes;
};

// Row order is the skin number less one. belt() tests skin numbers 3 and 6 directly, so moving a
// row here would part the lantern or the leaves from the look they go with.
constexpr ReaperLook kReapers[7] = {
    {pal::kRobe, pal::kBoneShade, Headwear::Plain, pal::kSoulCyan},
    {Rgba::hex(0x8A2438), pal::kGold, Headwear::Horns, Rgba::hex(0xFF8A4A)},
    {Rgba::hex(0x1F6670), pal::kSoulCyan, Headwear::Peak, pal::kSoulCyan},
    {Rgba::hex(0x5C5E72), pal::kSteel, Headwear::Pauldron, Rgba::hex(0x9AD0FF)},
    {Rgba::hex(0x8A5E26), Rgba::hex(0xD8443A), Headwear::Kasa, pal::kGoldLight},
    {Rgba::hex(0x2C6A3A), Rgba::hex(0x9BE06A), Headwear::Antlers, Rgba::hex(0x9BE06A)},
    {Rgba::hex(0x9484C8), pal::kGoldLight, Headwear::Halo, pal::kGoldLight},
};

/// What sits behind the hood: drawn first, so that the hood covers its root.
void headwearBehind(Painter& p, const ReaperLook& look) {
    // Kinds with nothing behind the hood reach the default and paint nothing. Halo has a part in
    // both passes: the ring here, the crown in headwearFront().
    switch (look.headwear) {
    case Headwear::Peak:
        // Two corners, (36, 40) and (68, 28), lie inside the hood's circle of radius 28 round (54,
        // 46) and get covered by it; the tip at (20, 6) stays visible.
        p.fillOutlined(Polygon{{36, 40}, {20, 6}, {68, 28}}, look.robe.darken(0.1f));
        break;
    case Headwear::Antlers: {
        const Rgba bark = Rgba::hex(0x9A7A52);
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 root{54 + side * 14, 30};
            const Vec2 top{54 + side * 30, 8};
            p.fillOutlined(Capsule{root, top, 5}, bark);
            // side mirrors the antlers about x = 54, the hood's middle. On the right the branch
            // runs from (68, 30) to (84, 8), so this twig leaves at (76, 19) and points outwards,
            // while the next leaves at (80, 13.5) and turns back in.
            p.fillOutlined(Capsule{lerp(root, top, 0.5f), {54 + side * 40, 20}, 4}, bark);
            p.fillOutlined(Capsule{lerp(root, top, 0.75f), {54 + side * 18, 5}, 4}, bark);
        }
        break;
    }
    case Headwear::Halo:
        p.glow(Shell<Ellipse>{Ellipse{{54, 13}, {22, 6}}, 4}, pal::kGoldLight.withAlpha(0.7f), 8);
        p.stroke(Ellipse{{54, 13}, {22, 6}}, 4, pal::kGoldLight);
        break;
    default:
        break;
    }
}

/// What sits on the hood or the shoulder, over the robe.
void headwearFront(Painter& p, const ReaperLook& look) {
    switch (look.headwear) {
    case Headwear::Horns:
        for (const float side : {-1.0f, 1.0f}) {
            // The contour goes from the inner foot to the outer foot, up to the tip at y = 4 and
            // back to the inner foot. Each curve has to start where the previous piece ended.
            std::vector<Vec2> horn{{54 + side * 14, 28}, {54 + side * 24, 30}};
            addCurve(horn, {54 + side * 24, 30}, {54 + side * 34, 20}, {54 + side * 30, 4}, 8);
            addCurve(horn, {54 + side * 30, 4}, {54 + side * 24, 18}, {54 + side * 14, 28}, 8);
            p.fillOutlined(Polygon(horn), LinearGradient{{0, 30}, {0, 4}, Ramp(pal::kBoneShade, pal::kBone)});
        }
        break;
    case Headwear::Pauldron:
        p.fillOutlined(Ellipse{{70, 70}, {17, 11}},
                       LinearGradient{{0, 60}, {0, 80}, Ramp(pal::kSteel.lighten(0.3f), pal::kSteel.darken(0.35f))});
        for (const float x : {62.0f, 70.0f, 78.0f})
            p.fill(Circle{{x, 70}, 1.8f}, pal::kInk);
        p.fillOutlined(Polygon{{40, 22}, {54, 10}, {68, 22}, {54, 30}}, pal::kSteel);
        break;
    case Headwear::Kasa: {
        // The brim ends at y = 42, just above the eye sockets, which begin at 48 - 4.2 = 43.8. A
        // lower brim would hide the eyes, since the hat is painted after them.
        const Polygon hat{{12, 38}, {54, 14}, {98, 38}, {90, 42}, {18, 42}};
        p.fillOutlined(hat, LinearGradient{{0, 14}, {0, 42}, Ramp(Rgba::hex(0xE8C878), Rgba::hex(0xA8843E))});
        // A capsule of width 0 is a bare segment, so the stroke's own width is all the thickness
        // it has. Many thin lines below are drawn the same way.
        for (const float x : {34.0f, 54.0f, 74.0f})
            p.stroke(Capsule{{54, 16}, {x, 40}, 0}, 1.5f, Rgba::hex(0x8A6A30));
        break;
    }
    case Headwear::Halo:
        p.fillOutlined(Polygon{{42, 28}, {44, 16}, {49, 23}, {54, 13}, {59, 23}, {64, 16}, {66, 28}}, pal::kGold);
        break;
    default:
        break;
    }
}

/// The belt and what hangs from it.
void belt(Painter& p, const ReaperLook& look, int skin) {
    p.stroke(Capsule{{34, 100}, {80, 98}, 0}, 5, look.trim);
    if (skin == 3) {
        // A lantern holding a captured soul.
        p.stroke(Capsule{{44, 100}, {44, 108}, 0}, 2, pal::kInk);
        // Boxes are given by their edges, left, top, right, bottom, not by a size. This one is
        // centred on the strap at x = 44, with the soul at its middle, (108 + 126) / 2 = 117.
        const RoundedBox cage{{37, 108, 51, 126}, 3};
        p.glow(cage, pal::kSoulGlow, 10);
        p.fillOutlined(cage, pal::kSoulCyan.lighten(0.3f));
        p.fill(Circle{{44, 117}, 3.5f}, pal::kSoulCore);
    } else if (skin == 6) {
        for (const Vec2 at : {Vec2{40, 103}, Vec2{50, 104}, Vec2{60, 103}})
            p.fillOutlined(Ellipse{at, {4, 6}}, Rgba::hex(0x6AB84A));
    } else {
        p.fillOutlined(RoundedBox{{50, 95, 60, 104}, 2}, look.trim.darken(0.2f));
    }
}

// skin must be 1 to 7, as it becomes a table index by subtracting one. The figure is built from
// back to front: rear headwear, robe and hood, face, belt, front headwear, and last the arm with
// its hand.
void drawReaperLook(Painter& p, int skin) {
    const ReaperLook& look = kReapers[skin - 1];
    headwearBehind(p, look);

    // Hood and robe are joined into one shape so that the outline runs round both without a seam
    // at the neck. Growing the polygon by 3 takes the hem's lowest points from y = 145 to about
    // 148, still inside the 150 high box.
    const auto robe = unite(
        Circle{{54, 46}, 28},
        inflate(
            Polygon{{34, 62}, {76, 62}, {90, 142}, {78, 136}, {68, 145}, {56, 137}, {44, 145}, {32, 137}, {20, 142}},
            3));
    // Filled here but outlined only after the folds, so that the outline lies over any fold that
    // meets it.
    p.fill(robe, vertical(18, 146, look.robe.lighten(0.18f), look.robe.darken(0.22f)));
    const Rgba fold = look.robe.darken(0.35f);
    p.stroke(Capsule{{46, 80}, {38, 134}, 0}, 2.5f, fold);
    p.stroke(Capsule{{64, 82}, {70, 132}, 0}, 2.5f, fold);
    p.outline(robe);

    // The hood's rim and the dark inside, with the skull in it, looking ahead.
    p.stroke(Arc{{57, 49}, 20, kPi * 0.95f, kPi * 1.1f, 0}, 3, look.trim.withAlpha(0.8f));
    p.fill(Ellipse{{58, 50}, {17, 19}}, look.robe.darken(0.6f));
    // The face sits to the right of the hood's centre, the skull at x = 59 against 54, which turns
    // the figure towards its scythe hand.
    const auto skull = unite(Ellipse{{59, 48}, {11.5f, 12}}, RoundedBox{{52, 52, 66, 63}, 4});
    p.fillOutlined(skull, RadialGradient{{55, 42}, 20, Ramp(pal::kBone, pal::kBoneShade)});
    for (const float x : {55.0f, 65.0f}) {
        p.fill(Ellipse{{x, 48}, {3.6f, 4.2f}}, pal::kInk);
        const Circle eye{{x + 0.5f, 48.5f}, 1.6f};
        p.glow(eye, look.eyes.withAlpha(0.9f), 4);
        p.fill(eye, look.eyes);
    }
    p.fill(Polygon{{60, 53}, {58.5f, 56}, {61.5f, 56}}, pal::kInk);
    for (const float x : {56.5f, 60.0f, 63.5f})
        p.fill(Capsule{{x, 58.5f}, {x, 62}, 1.3f}, pal::kInk);

    belt(p, look, skin);
    // After the face, because the straw hat has to cover the top of the skull, and before the
    // sleeve, which then overlaps the lower part of the pauldron.
    headwearFront(p, look);

    // The sleeve reaching forward to the hand that holds the scythe.
    p.fillOutlined(Capsule{{62, 80}, {86, 84}, 18}, vertical(70, 94, look.robe.lighten(0.1f), look.robe.darken(0.2f)));
    p.stroke(Capsule{{88, 77}, {88, 91}, 0}, 3, look.trim);
    const Circle hand{{96, 84}, 6};
    p.fillOutlined(hand, pal::kBone);
}

// ---------------------------------------------------------------------------------------------------------
// Scythes: a handle standing at the left of the box and a blade sweeping forward from its top.

/// The blade between an outer spine and an inner edge that meet at the tip.
Polygon blade(Vec2 spineRoot, Vec2 spineBend, Vec2 tip, Vec2 edgeBend, Vec2 edgeRoot, int teeth = 0) {
    // The closed contour runs along the spine to the tip and back along the edge; the side from
    // edgeRoot to spineRoot is straight and lies at the handle. Roots and tip are the fixed
    // corners, while a bend may lie outside the box, as y = -6 does for the first scythe.
    std::vector<Vec2> points{spineRoot};
    addCurve(points, spineRoot, spineBend, tip, 16);
    if (teeth == 0) {
        addCurve(points, tip, edgeBend, edgeRoot, 16);
    } else {
        // A serrated edge: every other point stands out towards the spine's side.
        std::vector<Vec2> edge;
        // Two steps make one tooth: points with an even index stay on the curve and the odd ones
        // are moved 3 left and 5 down. The third scythe passes 5, so ten steps give five shifted
        // points.
        addCurve(edge, tip, edgeBend, edgeRoot, teeth * 2);
        for (std::size_t i = 0; i < edge.size(); ++i)
            points.push_back(i % 2 == 0 ? edge[i] : edge[i] + Vec2{-3, 5});
    }
    return Polygon(std::move(points));
}

// Drawn before the blade in every scythe, so the blade's root covers the top of the shaft. The
// gradient runs sideways from x = 9 to 18, which makes the shaft look round.
void handle(Painter& p, const Rgba& wood, float width = 6) {
    p.fillOutlined(Capsule{{20, 116}, {12, 8}, width},
                   LinearGradient{{9, 0}, {18, 0}, Ramp(wood.lighten(0.25f), wood.darken(0.35f))});
}

LinearGradient steel(const Rgba& c) {
    return LinearGradient{{40, 4}, {46, 34}, Ramp(c.lighten(0.55f), c.darken(0.2f))};
}

} // namespace

void drawRunReaper1(Painter& p) { drawReaperLook(p, 1); }
void drawRunReaper2(Painter& p) { drawReaperLook(p, 2); }
void drawRunReaper3(Painter& p) { drawReaperLook(p, 3); }
void drawRunReaper4(Painter& p) { drawReaperLook(p, 4); }
void drawRunReaper5(Painter& p) { drawReaperLook(p, 5); }
void drawRunReaper6(Painter& p) { drawReaperLook(p, 6); }
void drawRunReaper7(Painter& p) { drawReaperLook(p, 7); }

void drawScythe1(Painter& p) {
    handle(p, Rgba::hex(0x6A4A34));
    const Polygon b = blade({10, 6}, {60, -6}, {78, 56}, {44, 24}, {12, 30});
    p.fillOutlined(b, steel(pal::kSteel));
    p.stroke(Capsule{{24, 12}, {52, 14}, 0}, 1.5f, Rgba{1, 1, 1, 0.7f});
    p.fillOutlined(RoundedBox{{6, 16, 20, 26}, 2}, pal::kGoldDark);
}

void drawScythe2(Painter& p) {
    handle(p, Rgba::hex(0x2A2E48));
    const Polygon b = blade({10, 6}, {64, -4}, {78, 62}, {46, 26}, {12, 32});
    // Glow first, fill second: the blade then covers the light on its own surface and leaves a
    // halo round its edge.
    p.glow(b, pal::kSoulGlow, 12);
    p.fillOutlined(
        b, LinearGradient{{40, 4},
                          {50, 40},
                          Ramp({Stop{0, pal::kSoulCore}, Stop{0.4f, pal::kSoulCyan}, Stop{1, pal::kSoulTeal}})});
    p.fill(Circle{{14, 18}, 5}, pal::kSoulCore);
    p.glow(Circle{{14, 18}, 4}, pal::kSoulGlow, 6);
}

void drawScythe3(Painter& p) {
    handle(p, Rgba::hex(0x24141C));
    const Polygon b = blade({10, 6}, {60, -6}, {78, 56}, {44, 22}, {12, 30}, 5);
    p.glow(b, pal::kDanger.withAlpha(0.45f), 8);
    p.fillOutlined(b, steel(Rgba::hex(0xD8403A)));
    for (const float x : {8.0f, 16.0f})
        p.fillOutlined(Polygon{{x - 3, 40}, {x + 3, 40}, {x, 33}}, pal::kBone);
}

void drawScythe4(Painter& p) {
    handle(p, Rgba::hex(0x5A7AA0));
    // Ice: straight facets instead of a curve.
    const Polygon b{{10, 6}, {40, 0}, {62, 12}, {78, 50}, {56, 30}, {34, 24}, {12, 30}};
    p.glow(b, Rgba::hex(0x9AD0FF, 0.45f), 8);
    p.fillOutlined(b, steel(Rgba::hex(0x8CC0FF)));
    p.stroke(Capsule{{20, 12}, {56, 18}, 0}, 1.5f, Rgba{1, 1, 1, 0.8f});
    p.stroke(Capsule{{40, 6}, {42, 18}, 0}, 1.2f, Rgba{1, 1, 1, 0.6f});
    p.fillOutlined(star4({14, 100}, 8, 2.5f), Rgba::hex(0xCFE8FF));
}

void drawScythe5(Painter& p) {
    handle(p, Rgba::hex(0x4A6A2A));
    // A thorn of a blade, leaf-shaped, with a vine round the handle.
    const Polygon b = blade({10, 8}, {46, -12}, {78, 40}, {44, 44}, {12, 28});
    p.fillOutlined(b, LinearGradient{{40, 0}, {46, 34}, Ramp(Rgba::hex(0xB8F088), Rgba::hex(0x3A9A46))});
    p.stroke(Capsule{{16, 17}, {70, 34}, 0}, 1.5f, Rgba::hex(0x2A6A2A));
    for (int i = 0; i < 4; ++i) {
        const float y = 44 + static_cast<float>(i) * 18;
        p.fillOutlined(Ellipse{{21 - static_cast<float>(i), y}, {5, 3}}, Rgba::hex(0x6AB84A));
    }
}

void drawScythe6(Painter& p) {
    handle(p, Rgba::hex(0x3A2414), 7);
    // Gold, with a second small blade below the first and a gem between them.
    const Polygon b = blade({10, 6}, {62, -6}, {78, 56}, {46, 22}, {12, 28});
    p.glow(b, pal::kGold.withAlpha(0.4f), 8);
    p.fillOutlined(b, steel(pal::kGold));
    const Polygon small = blade({14, 34}, {40, 30}, {52, 56}, {34, 42}, {15, 44});
    p.fillOutlined(small, steel(pal::kGoldDark));
    // Last, since the gem covers parts of both roots: it spans y = 26 to 38, while the large blade
    // ends at 28 and the small one starts at 34.
    p.fillOutlined(Polygon{{14, 26}, {19, 32}, {14, 38}, {9, 32}}, pal::kDanger);
}

void drawScythe7(Painter& p) {
    handle(p, Rgba::hex(0x1C1230));
    // A crescent moon for a blade, with a star caught at its point.
    const auto moon = intersect(crescent({{34, 30}, 30}, {{24, 40}, 28}), Box{{6, 0, 80, 56}});
    // The box trims the crescent. Its outer circle would reach from x = 4 to 64 and down to y =
    // 60; what lies left of 6 or below 56 is cut away.
    p.glow(moon, pal::kSpecialSoul.withAlpha(0.5f), 10);
    p.fillOutlined(moon, LinearGradient{{30, 2}, {50, 40}, Ramp(Rgba::hex(0xF2C8FF), Rgba::hex(0x9040C8))});
    p.fillOutlined(star4({62, 64}, 9, 2.5f), pal::kGoldLight);
}

// ---------------------------------------------------------------------------------------------------------
// Pets, facing forward (right), each a silhouette of its own.

namespace {

/// A glinting eye: a dark socket and a lit pupil.
void eye(Painter& p, Vec2 at, float r, const Rgba& glow) {
    // Pupil and light scale with r, so r = 3.6 gives a pupil of 1.8, but the shift of 0.4 up and
    // to the right is fixed. The socket comes first, as the other two lie on it.
    p.fill(Circle{at, r}, pal::kInk);
    p.glow(Circle{at + Vec2{0.4f, -0.4f}, r * 0.5f}, glow.withAlpha(0.8f), r);
    p.fill(Circle{at + Vec2{0.4f, -0.4f}, r * 0.5f}, glow);
}

} // namespace

void drawToby(Painter& p) {
    // A little tan cat sitting up, tail curled, a red scarf.
    const Rgba fur = Rgba::hex(0xC8A878);
    p.fillOutlined(Capsule{{30, 80}, {14, 56}, 8}, fur.darken(0.1f));
    p.fillOutlined(Ellipse{{46, 70}, {24, 20}}, vertical(50, 90, fur.lighten(0.15f), fur.darken(0.15f)));
    for (const float x : {46.0f, 68.0f})
        p.fillOutlined(Polygon{{x - 8, 34}, {x - 4, 14}, {x + 6, 30}}, fur);
    p.fillOutlined(Circle{{58, 40}, 19}, vertical(20, 60, fur.lighten(0.2f), fur.darken(0.05f)));
    p.fillOutlined(Capsule{{44, 57}, {70, 57}, 7}, pal::kDanger);
    eye(p, {54, 38}, 3.6f, pal::kGoldLight);
    eye(p, {66, 38}, 3.6f, pal::kGoldLight);
    p.fill(Polygon{{60, 44}, {63, 44}, {61.5f, 46}}, Rgba::hex(0xE07A8A));
    p.fillOutlined(Ellipse{{58, 88}, {8, 5}}, fur.lighten(0.1f));
}

void drawCerberus(Painter& p) {
    // Three heads on one dark body, red eyes, a spiked collar each.
    const Rgba fur = Rgba::hex(0x4A3530);
    p.fillOutlined(Capsule{{14, 62}, {6, 44}, 7}, fur);
    p.fillOutlined(Ellipse{{40, 70}, {28, 17}}, vertical(52, 88, fur.lighten(0.15f), fur.darken(0.2f)));
    for (const float x : {26.0f, 50.0f})
        p.fillOutlined(Capsule{{x, 80}, {x, 92}, 8}, fur.darken(0.1f));
    // A later head covers an earlier one where they meet: the third one's ear tip, at (72, 34),
    // falls on the second. At x = 80 the nose already reaches 80 + 16 + 2.2 = 98.2 of the box's
    // 100.
    const Vec2 heads[3] = {{50, 42}, {70, 30}, {80, 54}};
    for (const Vec2 h : heads) {
        p.fillOutlined(Polygon{{h.x - 10, h.y - 6}, {h.x - 8, h.y - 20}, {h.x - 1, h.y - 10}}, fur.darken(0.2f));
        p.fillOutlined(unite(Circle{h, 11}, Capsule{h, h + Vec2{11, 3}, 11}),
                       RadialGradient{h - Vec2{3, 4}, 16, Ramp(fur.lighten(0.3f), fur)});
        p.fill(Circle{h + Vec2{16, 2}, 2.2f}, pal::kInk);
        eye(p, h + Vec2{3, -3}, 2.6f, Rgba::hex(0xFF4A3A));
        // An arc takes a start and a sweep, so this one runs from 0.35 pi to 0.85 pi, the lower
        // side, because y grows downwards. Radius 10 keeps it on the head, whose radius is 11.
        p.stroke(Arc{h, 10, kPi * 0.35f, kPi * 0.5f, 0}, 3, pal::kDanger);
    }
}

void drawSamurai(Painter& p) {
    // A small ghost warrior: lacquered armour, a horned helmet, a drawn blade.
    const Rgba lacquer = Rgba::hex(0xB8303A);
    // The sword comes first because the body and the arm, painted later, cover its lower end.
    p.fillOutlined(Capsule{{70, 70}, {94, 40}, 4}, vertical(40, 70, pal::kSteel.lighten(0.4f), pal::kSteel));
    p.fillOutlined(RoundedBox{{30, 56, 70, 92}, 8}, vertical(56, 92, lacquer.lighten(0.15f), lacquer.darken(0.25f)));
    for (const float y : {66.0f, 76.0f})
        p.stroke(Capsule{{32, y}, {68, y}, 0}, 2, pal::kGold);
    p.fillOutlined(Capsule{{64, 68}, {72, 70}, 9}, lacquer.darken(0.15f));
    p.fillOutlined(Circle{{50, 44}, 17}, Rgba::hex(0xE8E4F0));
    p.fillOutlined(RoundedBox{{38, 46, 62, 58}, 4}, Rgba::hex(0x2A2438));
    eye(p, {46, 42}, 2.8f, pal::kSoulCyan);
    eye(p, {56, 42}, 2.8f, pal::kSoulCyan);
    p.fillOutlined(intersect(Circle{{50, 38}, 21}, Box{{20, 10, 80, 34}}), Rgba::hex(0x2A2A40));
    p.fillOutlined(Polygon{{50, 20}, {30, 4}, {40, 18}, {50, 26}, {60, 18}, {70, 4}}, pal::kGold);
}

void drawDullahan(Painter& p) {
    // The horseman's head without its horseman: pale, stitched, green fire where the neck ends.
    const Rgba flame = Rgba::hex(0x7ADC5A);
    // The contour passes three tongues with tips at y = 94, 90 and 96 and closes along y = 66. The
    // jaw, painted later and reaching y = 72, hides most of that flat top.
    std::vector<Vec2> fire{{28, 66}};
    addCurve(fire, {28, 66}, {30, 84}, {44, 94}, 6);
    addCurve(fire, {44, 94}, {46, 84}, {52, 90}, 4);
    addCurve(fire, {52, 90}, {58, 82}, {64, 96}, 4);
    addCurve(fire, {64, 96}, {74, 82}, {72, 66}, 6);
    const Polygon fireShape(std::move(fire));
    p.glow(fireShape, flame.withAlpha(0.6f), 10);
    p.fillOutlined(fireShape, vertical(60, 96, Rgba::hex(0xE8FFB8), flame));
    const auto head = unite(Ellipse{{50, 46}, {24, 26}}, RoundedBox{{32, 52, 68, 72}, 10});
    p.fillOutlined(head, RadialGradient{{42, 36}, 38, Ramp(Rgba::hex(0xD8E8C8), Rgba::hex(0x8AA088))});
    p.fillOutlined(intersect(Ellipse{{50, 40}, {27, 26}}, Box{{20, 10, 80, 32}}), Rgba::hex(0x2A2A36));
    eye(p, {44, 44}, 4.2f, flame);
    eye(p, {60, 44}, 4.2f, flame);
    p.stroke(Capsule{{40, 62}, {62, 62}, 0}, 2.5f, pal::kInk);
    for (const float x : {44.0f, 50.0f, 56.0f})
        p.stroke(Capsule{{x, 58}, {x, 66}, 0}, 1.5f, pal::kInk);
}

void drawRats(Painter& p) {
    // Three rats huddled together, tails curling behind.
    const Rgba fur = Rgba::hex(0x7A6E68);
    const Vec2 rats[3] = {{34, 48}, {62, 42}, {50, 70}};
    for (const Vec2 r : rats) {
        std::vector<Vec2> tail{r + Vec2{-16, 4}};
        addCurve(tail, r + Vec2{-16, 4}, r + Vec2{-30, -6}, r + Vec2{-26, 18}, 8);
        // The tail is an open line, so it is stroked segment by segment; a Polygon would close it
        // from the tip back to the rump.
        for (std::size_t i = 1; i < tail.size(); ++i)
            p.stroke(Capsule{tail[i - 1], tail[i], 0}, 2.5f, Rgba::hex(0xD89A9A));
        p.fillOutlined(
            unite(Ellipse{r, {18, 12}}, Polygon{{r.x + 10, r.y - 8}, {r.x + 28, r.y + 2}, {r.x + 10, r.y + 9}}),
            vertical(r.y - 12, r.y + 12, fur.lighten(0.2f), fur.darken(0.2f)));
        p.fillOutlined(Circle{r + Vec2{8, -10}, 5}, Rgba::hex(0xD89A9A));
        p.fill(Circle{r + Vec2{28, 2}, 2.2f}, Rgba::hex(0xE07A8A));
        eye(p, r + Vec2{17, -3}, 2.2f, Rgba::hex(0xFF6A4A));
    }
}

void drawHuginn(Painter& p) {
    // The raven, wings raised mid-beat.
    const Rgba feather = Rgba::hex(0x262840);
    p.fillOutlined(Polygon{{40, 52}, {14, 14}, {30, 22}, {24, 6}, {46, 24}, {44, 10}, {60, 40}},
                   vertical(6, 52, feather.lighten(0.25f), feather));
    p.fillOutlined(Polygon{{22, 60}, {6, 76}, {14, 78}, {8, 88}, {32, 70}}, feather.darken(0.1f));
    p.fillOutlined(Ellipse{{44, 62}, {24, 14}}, vertical(48, 76, feather.lighten(0.2f), feather.darken(0.2f)));
    p.fillOutlined(Circle{{68, 50}, 12}, feather.lighten(0.1f));
    p.fillOutlined(Polygon{{76, 44}, {96, 52}, {76, 56}}, pal::kGold);
    eye(p, {70, 47}, 3, pal::kSoulCyan);
    for (const float x : {40.0f, 50.0f})
        p.stroke(Capsule{{x, 74}, {x + 2, 86}, 0}, 2.5f, pal::kGoldDark);
}

void drawBrick(Painter& p) {
    // A brick that flies: mortar lines, a grin and two little wings.
    const Rgba clay = Rgba::hex(0xB85A3E);
    // Mirrors the wings about x = 50; their outermost points reach 2 and 98 of the 100 wide box.
    // The roots at x = 26 and 74 lie within the brick, which is painted over them.
    for (const float side : {-1.0f, 1.0f}) {
        const float x = 50 + side * 34;
        p.fillOutlined(Polygon{{50 + side * 24, 44},
                               {x + side * 12, 24},
                               {x + side * 8, 40},
                               {x + side * 14, 48},
                               {50 + side * 24, 60}},
                       Rgba::hex(0xEEE8FF));
    }
    const RoundedBox body{{22, 36, 78, 72}, 4};
    p.fillOutlined(body, vertical(36, 72, clay.lighten(0.2f), clay.darken(0.25f)));
    p.stroke(Capsule{{24, 54}, {76, 54}, 0}, 1.5f, clay.darken(0.45f));
    p.stroke(Capsule{{40, 38}, {40, 54}, 0}, 1.5f, clay.darken(0.45f));
    p.stroke(Capsule{{62, 54}, {62, 70}, 0}, 1.5f, clay.darken(0.45f));
    eye(p, {46, 46}, 3.2f, pal::kGoldLight);
    eye(p, {60, 46}, 3.2f, pal::kGoldLight);
    p.stroke(Arc{{53, 58}, 7, kPi * 0.2f, kPi * 0.6f, 0}, 2.5f, pal::kInk);
}

void drawCerberusJaws(Painter& p) {
    // A spectral maw snapping shut on a soul: upper and lower jaw with fangs.
    const Rgba maw = Rgba::hex(0x5A3A40);
    // side is -1 for the upper jaw and 1 for the lower. The biting edges land at y = 27 and 43,
    // the outer sides at 5 and 65.
    for (const float side : {-1.0f, 1.0f}) {
        const float edge = 35 + side * 8;
        const float outer = 35 + side * 30;
        const Polygon jaw{{6, 35 + side * 4}, {30, outer}, {80, outer + side * -4}, {96, edge}, {10, edge}};
        p.glow(jaw, Rgba::hex(0xFF6A4A, 0.35f), 6);
        p.fillOutlined(jaw, vertical(outer, edge, maw.lighten(0.2f), maw.darken(0.2f)));
        for (int i = 0; i < 5; ++i) {
            // Both jaws have fangs at the same five x positions, 26 to 78. The upper tips come
            // down to y = 37 and the lower ones rise to 33, so they overlap by 4, with the lower
            // ones, painted second, in front.
            const float x = 26 + static_cast<float>(i) * 13;
            p.fillOutlined(Polygon{{x - 4, edge}, {x + 4, edge}, {x, edge - side * 10}}, pal::kBone);
        }
        eye(p, {34, outer + side * -8}, 3, Rgba::hex(0xFF4A3A));
    }
}

void drawSamuraiSlash(Painter& p) {
    // One bright stroke of the blade, thick in the middle and thin at its ends.
    std::vector<Vec2> s{{4, 18}};
    addCurve(s, {4, 18}, {75, 2}, {146, 14}, 16);
    addCurve(s, {146, 14}, {75, 16}, {4, 18}, 16);
    const Polygon slash(std::move(s));
    p.glow(slash, pal::kSoulGlow, 8);
    p.fill(slash,
           LinearGradient{{4, 0},
                          {146, 0},
                          Ramp({Stop{0, pal::kSoulCyan}, Stop{0.5f, Rgba{1, 1, 1, 1}}, Stop{1, pal::kSoulCyan}})});
}

void drawSlowTime(Painter& p) {
    // A haze the shape of a clock face: time held still around the head.
    const Rgba haze = Rgba::hex(0x9AE07A);
    p.fill(Circle{{70, 70}, 60}, RadialGradient{{70, 70}, 60, Ramp(haze.withAlpha(0.05f), haze.withAlpha(0.45f))});
    p.stroke(Circle{{70, 70}, 60}, 5, haze);
    p.stroke(Circle{{70, 70}, 50}, 2, haze.withAlpha(0.8f));
    // Twelve steps of pi / 6 go once round. Marks 0, 3, 6 and 9 are twice as thick, and all end on
    // the inner ring at radius 50.
    for (int i = 0; i < 12; ++i) {
        const Vec2 d = direction(static_cast<float>(i) * kPi / 6);
        p.stroke(Capsule{Vec2{70, 70} + d * 42, Vec2{70, 70} + d * 50, 0}, i % 3 == 0 ? 5.0f : 2.5f, haze);
    }
    p.stroke(Capsule{{70, 70}, {70, 34}, 0}, 5, haze);
    p.stroke(Capsule{{70, 70}, {96, 70}, 0}, 5, haze);
    p.fill(Circle{{70, 70}, 5}, haze);
}

void drawRatSwarm(Painter& p) {
    // Many small rats running ahead in a band.
    const Rgba fur = Rgba::hex(0x7A6E68);
    // On a loose grid, so that the pack fills its band without heaping up.
    for (int i = 0; i < 21; ++i) {
        // i % 7 is the column and i / 7, an integer division made before the cast, the row. Rat 9
        // is in column 2 and row 1, so it starts from (72, 44) before scatter() shifts it. The
        // last column starts at 172 and the snout adds 15, which leaves 13 of the 200 for the
        // shift.
        const float x = 22 + static_cast<float>(i % 7) * 25 + scatter(i, 3) * 8;
        const float y = 18 + static_cast<float>(i / 7) * 26 + scatter(i, 7) * 12;
        const Vec2 r{x, y};
        p.stroke(Capsule{r + Vec2{-8, 1}, r + Vec2{-16, -3}, 0}, 1.8f, Rgba::hex(0xD89A9A));
        p.fillOutlined(unite(Ellipse{r, {9, 6}}, Polygon{{x + 4, y - 4}, {x + 15, y + 1}, {x + 4, y + 5}}),
                       vertical(y - 6, y + 6, fur.lighten(0.2f), fur.darken(0.2f)));
        p.fill(Circle{r + Vec2{4, -6}, 2.5f}, Rgba::hex(0xD89A9A));
        p.fill(Circle{r + Vec2{9, -1}, 1.4f}, Rgba::hex(0xFF6A4A));
    }
}

void drawFreezeTrail(Painter& p) {
    // The raven's wake: a frosty streak with crystals in it.
    std::vector<Vec2> s{{136, 18}};
    addCurve(s, {136, 18}, {60, 10}, {4, 25}, 12);
    addCurve(s, {4, 25}, {60, 40}, {136, 32}, 12);
    const Polygon trail(std::move(s));
    const Rgba ice = Rgba::hex(0xBFE8FF);
    p.glow(trail, ice.withAlpha(0.5f), 6);
    p.fill(trail, LinearGradient{{136, 0}, {4, 0}, Ramp(Rgba{1, 1, 1, 1}, ice.withAlpha(0.3f))});
    for (const Vec2 c : {Vec2{100, 25}, Vec2{66, 22}, Vec2{36, 28}})
        p.fillOutlined(star4(c, 8, 2.2f), Rgba{1, 1, 1, 1});
}

} // namespace art
