/*
 * Paints the hub's japanese and norse furniture sets, the light sprites for all three sets, the
 * furniture menu's button and the set crests. Each public function draws one whole sprite by
 * calling small helpers or painting directly, and everything goes straight to the painter it is
 * given. Shapes land in call order, later over earlier, so many joints are hidden simply by what
 * is drawn next. Coordinates are fixed design units with y growing downwards. The furniture
 * helpers share one box, so moving a piece means checking its neighbours' numbers too.
 */
#include "scenes/art/FurnitureArt.h"
#include "scenes/art/HubArt.h"
#include "scenes/art/RunArtKit.h"

namespace art {

using namespace draw;
using namespace art::kit;
namespace pal = draw::palette;

namespace {

constexpr Rgba kLacquer = Rgba::hex(0x5A1622);
constexpr Rgba kCedar = Rgba::hex(0x6A3A2A);
constexpr Rgba kPaper = Rgba::hex(0xF4E2C0);
constexpr Rgba kBlossom = Rgba::hex(0xF4A6C8);
constexpr Rgba kLantern = Rgba::hex(0xE0452E);
constexpr Rgba kOak = Rgba::hex(0x5A3A22);
constexpr Rgba kIron = Rgba::hex(0x3A3A48);
constexpr Rgba kFire = Rgba::hex(0xFF9A2E);
constexpr Rgba kPelt = Rgba::hex(0x8A7460);
// Middle of the kGlowSize square (120 / 2), written out as a number, so a change to that size has
// to be made here as well.
constexpr Vec2 kGlowMid{60, 60};

/// A soft pool of light of colour round the middle of a glow sprite, with a few motes drifting in it.
void lightPool(Painter& p, const Rgba& colour, float radius, int motes, int salt) {
    // Fades to zero alpha exactly at the radius, so the pool has no visible rim. The callers' 58
    // leaves 2 units of margin inside the 120 box.
    p.fill(Circle{kGlowMid, radius},
           RadialGradient{kGlowMid, radius, Ramp(colour.withAlpha(0.42f), colour.withAlpha(0))});
    p.fill(Circle{kGlowMid, radius * 0.45f},
           RadialGradient{kGlowMid, radius * 0.45f, Ramp(colour.lighten(0.5f).withAlpha(0.35f), colour.withAlpha(0))});
    for (int i = 0; i < motes; ++i) {
        // With scatter between 0 and 1, each axis moves at most 0.7 of the radius. For 58 that is
        // 40.6, and a corner lies about 57.4 from the middle, so mote centres stay inside the
        // pool. The calls use salt, salt + 1 and salt + 2 so that x, y and size vary separately.
        const Vec2 at =
            kGlowMid + Vec2{(scatter(i, salt) - 0.5f) * radius * 1.4f, (scatter(i, salt + 1) - 0.5f) * radius * 1.4f};
        p.fill(Circle{at, 1 + 1.5f * scatter(i, salt + 2)}, colour.lighten(0.6f).withAlpha(0.8f));
    }
}

// The panels come first and the painting after both, so the branch runs unbroken over the lattice
// and the gap between the frames.
void shojiScreen(Painter& p) {
    // Two panels of paper in a cedar frame, a cherry branch and a moon painted across them.
    for (const float left : {10.0f, 66.0f}) {
        const Rect frame{left, 14, left + 54, 204};
        p.fillOutlined(Box{frame}, kCedar);
        const Rect paper = frame.expanded(-5);
        p.fill(Box{paper}, vertical(paper.top, paper.bottom, kPaper, kPaper.darken(0.18f)));
        // The paper is 44 wide, so bars fall at 14.5 and 29 from its left edge. The limit drops a
        // third at 43.5, which would crowd the frame.
        for (float x = paper.left + 14.5f; x < paper.right - 4; x += 14.5f)
            p.fill(Box{{x - 1, paper.top, x + 1, paper.bottom}}, kCedar.lighten(0.1f));
        // For paper from 19 to 199 this gives seven bars, at 41 to 173. The next would be at 195,
        // which the strict comparison leaves out.
        for (float y = paper.top + 22; y < paper.bottom - 4; y += 22)
            p.fill(Box{{paper.left, y - 1, paper.right, y + 1}}, kCedar.lighten(0.1f));
    }
    p.fill(Circle{{92, 56}, 18}, Rgba::hex(0xE8503A, 0.75f));
    std::vector<Vec2> branch{{14, 120}};
    addCurve(branch, {14, 120}, {60, 96}, {112, 70}, 10);
    // Starts at 1 because each piece joins a point to the one before it.
    for (std::size_t i = 1; i < branch.size(); ++i)
        p.stroke(Capsule{branch[i - 1], branch[i], 0}, 3, Rgba::hex(0x3A2020));
    for (int i = 0; i < 9; ++i) {
        const Vec2 at{22 + scatter(i, 21) * 88, 72 + scatter(i, 22) * 44};
        // Five petals 72 degrees apart, set 3 from the middle with radius 2.6, overlap their
        // neighbours but leave a pinhole in the centre, which the gold dot then covers.
        for (int petal = 0; petal < 5; ++petal)
            p.fill(Circle{at + direction(static_cast<float>(petal) * 2 * kPi / 5) * 3, 2.6f}, kBlossom);
        p.fill(Circle{at, 1.4f}, pal::kGoldLight);
    }
}

// The legs start at 176 and the top reaches down to 180, so drawing the top second hides the
// joints. Teapot and cups rest on its upper edge at 166.
void teaTable(Painter& p) {
    p.fillOutlined(Box{{138, 176, 146, 202}}, kLacquer.darken(0.4f));
    p.fillOutlined(Box{{222, 176, 230, 202}}, kLacquer.darken(0.4f));
    p.fillOutlined(RoundedBox{{126, 166, 242, 180}, 3}, vertical(166, 180, kLacquer.lighten(0.2f), kLacquer));
    p.fill(Box{{130, 168, 238, 170}}, pal::kGold.withAlpha(0.6f));
    // A cast-iron teapot and two cups.
    p.fillOutlined(Ellipse{{168, 154}, {16, 13}}, vertical(140, 166, kIron.lighten(0.25f), kIron));
    // A half turn starting at pi; with y downwards this is the upper half, so the handle arches
    // over the lid.
    p.stroke(Arc{{168, 144}, 11, kPi, kPi, 0}, 2.5f, kIron.darken(0.3f));
    p.fillOutlined(Polygon{{183, 152}, {196, 142}, {198, 146}, {186, 158}}, kIron);
    p.fill(Circle{{168, 141}, 3}, kIron.lighten(0.3f));
    for (const float x : {208.0f, 224.0f})
        p.fillOutlined(RoundedBox{{x - 6, 156, x + 6, 166}, 2}, kPaper.darken(0.05f));
}

void paperLantern(Painter& p) {
    p.stroke(Capsule{{160, 0}, {160, 22}, 0}, 1.5f, pal::kInk);
    p.fillOutlined(Box{{150, 22, 170, 28}}, pal::kInk.lighten(0.1f));
    // The body spans 26 to 74 and overlaps both caps by 2. The upper cap is drawn before it and
    // the lower one after, so neither leaves a gap.
    const Ellipse body{{160, 50}, {22, 24}};
    p.fillOutlined(body, RadialGradient{{156, 46}, 26, Ramp(Rgba::hex(0xFFB070), kLantern)});
    // Each rib is a flat strip cut to the ellipse, so its ends follow the curve of the paper.
    for (const float dy : {-14.0f, -5.0f, 5.0f, 14.0f})
        p.stroke(intersect(body, Box{{130, 50 + dy - 0.8f, 190, 50 + dy + 0.8f}}), 0.5f, kLantern.darken(0.35f));
    p.fillOutlined(Box{{150, 72, 170, 78}}, pal::kInk.lighten(0.1f));
    p.fill(Capsule{{160, 78}, {160, 92}, 1.5f}, pal::kGold);
}

void shamisen(Painter& p) {
    // Leaning on the wall: the square drum at the foot, the long neck rising to its pegs.
    p.fillOutlined(Capsule{{252, 168}, {262, 30}, 5}, vertical(30, 168, kLacquer.lighten(0.2f), kLacquer.darken(0.2f)));
    p.fillOutlined(RoundedBox{{257, 18, 268, 40}, 3}, kLacquer.darken(0.3f));
    // The right-hand pegs sit 4 lower than the left, which staggers the two pairs: 24 and 34
    // against 28 and 38.
    for (const float dy : {0.0f, 10.0f}) {
        p.fillOutlined(Capsule{{250, 24 + dy}, {257, 24 + dy}, 2.5f}, pal::kBone);
        p.fillOutlined(Capsule{{268, 28 + dy}, {276, 28 + dy}, 2.5f}, pal::kBone);
    }
    // Drawn after the neck to cover its foot, which ends at 168, inside the drum.
    p.fillOutlined(RoundedBox{{234, 158, 272, 202}, 6}, kCedar.lighten(0.1f));
    p.fill(RoundedBox{{239, 163, 267, 197}, 4}, kPaper);
    p.fillOutlined(Box{{246, 186, 262, 190}}, pal::kInk.lighten(0.2f));
    // The strings come last, over skin, bridge and neck. They run from the bridge's middle at 188
    // to the foot of the peg box at 40, leaning with the neck.
    for (const float dx : {-2.0f, 0.0f, 2.0f})
        p.stroke(Capsule{{254 + dx, 188}, {262 + dx, 40}, 0}, 0.7f, pal::kBone);
}

void shieldWall(Painter& p) {
    // Two axes crossed behind a round shield, hung over the chest.
    for (const float s : {-1.0f, 1.0f}) {
        const Vec2 head{64 + 40 * s, 24};
        p.stroke(Capsule{head, {64 - 38 * s, 118}, 0}, 5, kOak.darken(0.2f));
        p.fillOutlined(
            Polygon{head + Vec2{-2 * s, -4}, head + Vec2{18 * s, -14}, head + Vec2{22 * s, 12}, head + Vec2{4 * s, 10}},
            vertical(10, 36, pal::kSteel, pal::kSteel.darken(0.35f)));
    }
    const Vec2 c{64, 72};
    p.fillOutlined(Circle{c, 42}, kOak.lighten(0.1f));
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * kPi / 2;
        // A band of mid radius 19 and width 38 fills the quarter from the centre out to 38. Odd
        // quarters are blue and even ones red, so opposite quarters match.
        p.fill(intersect(Circle{c, 38}, Arc{c, 19, a, kPi / 2, 38}), i % 2 ? Rgba::hex(0x2E4E6A) : Rgba::hex(0x8A2E2E));
    }
    // Four wide at radius 40, the rim covers 38 to 42: the bare wood between the painted quarters
    // and the shield's edge.
    p.stroke(Circle{c, 40}, 4, kIron);
    for (int i = 0; i < 12; ++i)
        p.fill(Circle{c + direction(static_cast<float>(i) * kPi / 6) * 40, 1.8f}, pal::kSteel);
    p.fillOutlined(Circle{c, 11}, RadialGradient{c - Vec2{3, 3}, 14, Ramp(pal::kSteel, kIron)});
}

void furChest(Painter& p) {
    p.fillOutlined(RoundedBox{{10, 142, 122, 204}, 4}, vertical(142, 204, kOak.lighten(0.12f), kOak.darken(0.25f)));
    for (const float x : {26.0f, 106.0f})
        p.fill(Box{{x - 3, 142, x + 3, 204}}, kIron);
    p.fillOutlined(RoundedBox{{58, 168, 74, 184}, 3}, pal::kGoldDark);
    // A pelt thrown over the lid, its edge ragged.
    std::vector<Vec2> pelt{{6, 140}, {126, 140}, {126, 156}};
    // Walks the lower edge from right to left, x = 126 down to 6, continuing the outline begun
    // along the top; the other direction would make it cross itself. Even points hang to 152 or a
    // little more and odd ones to 160 or more, which makes the rags.
    for (int i = 0; i <= 12; ++i)
        pelt.push_back({126 - static_cast<float>(i) * 10, (i % 2 ? 160.0f : 152.0f) + scatter(i, 31) * 4});
    pelt.push_back({6, 156});
    p.fillOutlined(Polygon(std::move(pelt)), vertical(136, 164, kPelt.lighten(0.15f), kPelt.darken(0.2f)));
    p.fill(Ellipse{{64, 138}, {58, 5}}, kPelt.lighten(0.25f));
}

void brazier(Painter& p) {
    const Vec2 c{166, 142};
    for (const float s : {-1.0f, 1.0f})
        p.stroke(Capsule{c + Vec2{10 * s, 8}, c + Vec2{24 * s, 60}, 0}, 4, kIron);
    p.stroke(Capsule{c + Vec2{0, 8}, c + Vec2{0, 60}, 0}, 4, kIron.lighten(0.1f));
    // The fire above the bowl, drawn before the bowl's rim covers its foot.
    std::vector<Vec2> flame{{c.x - 24, c.y}};
    addCurve(flame, {c.x - 24, c.y}, {c.x - 26, c.y - 30}, {c.x - 8, c.y - 46}, 6);
    addCurve(flame, {c.x - 8, c.y - 46}, {c.x - 6, c.y - 28}, {c.x + 2, c.y - 62}, 6);
    addCurve(flame, {c.x + 2, c.y - 62}, {c.x + 14, c.y - 34}, {c.x + 14, c.y - 44}, 6);
    addCurve(flame, {c.x + 14, c.y - 44}, {c.x + 30, c.y - 24}, {c.x + 24, c.y}, 6);
    const Polygon fire(std::move(flame));
    p.glow(fire, kFire.withAlpha(0.6f), 10);
    p.fill(fire, LinearGradient{{0, c.y - 62},
                                {0, c.y},
                                Ramp({Stop{0, pal::kGoldLight}, Stop{0.5f, kFire}, Stop{1, pal::kDanger}})});
    p.fill(Ellipse{c + Vec2{0, -10}, {10, 14}}, pal::kGoldLight.withAlpha(0.85f));
    p.fillOutlined(Polygon{{c.x - 32, c.y - 4}, {c.x + 32, c.y - 4}, {c.x + 22, c.y + 12}, {c.x - 22, c.y + 12}},
                   vertical(c.y - 4, c.y + 12, kIron.lighten(0.25f), kIron.darken(0.2f)));
    for (int i = 0; i < 5; ++i)
        p.fill(Circle{{c.x - 20 + static_cast<float>(i) * 10, c.y + 4}, 1.6f}, pal::kGold.withAlpha(0.8f));
}

// The legs go first so that the drum hides their tops. The two ellipses have a half width of 26,
// matching the 52-wide body, and turn the flat box into a cylinder.
void drumAndHorn(Painter& p) {
    // A war drum on crossed legs, and a long horn on the wall over it, its bell turned up.
    for (const float s : {-1.0f, 1.0f})
        p.stroke(Capsule{{246 - 16 * s, 168}, {246 + 18 * s, 204}, 0}, 4, kOak.darken(0.3f));
    p.fillOutlined(Box{{220, 136, 272, 172}}, vertical(136, 172, Rgba::hex(0x8A3A2A), Rgba::hex(0x5A2218)));
    // Slanted cords at x = 224, 236, 248 and 260; each leans 6 to the right, so the last ends at
    // 266, inside the drum.
    for (float x = 224; x < 272; x += 12)
        p.stroke(Capsule{{x, 138}, {x + 6, 170}, 0}, 1.5f, pal::kBone.withAlpha(0.8f));
    p.fillOutlined(Ellipse{{246, 136}, {26, 6}}, pal::kBone);
    p.fillOutlined(Ellipse{{246, 172}, {26, 5}}, kOak.darken(0.2f));
    // The outline starts at the narrow mouthpiece, climbs the inner edge to the bell, crosses its
    // mouth and returns down the outer edge to the first point.
    std::vector<Vec2> horn{{202, 112}, {208, 106}};
    addCurve(horn, {208, 106}, {264, 92}, {262, 30}, 10);
    addCurve(horn, {262, 30}, {280, 26}, {278, 40}, 3);
    addCurve(horn, {278, 40}, {276, 108}, {202, 112}, 10);
    const Polygon lur(std::move(horn));
    p.glow(lur, pal::kGold.withAlpha(0.25f), 5);
    p.fillOutlined(lur, LinearGradient{{202, 112}, {270, 30}, Ramp(pal::kGoldDark, pal::kGoldLight)});
    for (const float t : {0.3f, 0.6f})
        p.stroke(Capsule{{214 + t * 50, 108 - t * 30}, {222 + t * 50, 100 - t * 36}, 0}, 2, kOak);
}

/// A round button face of 120 x 120 in the furniture's warm wood, its rim in gold.
void woodFace(Painter& p) {
    const Vec2 c{60, 60};
    p.fill(Circle{c, 57}, kOak.darken(0.5f));
    // The face is smaller and raised by 4, so about 7 units of the dark disc show below it and
    // read as the button's thickness.
    p.fill(Circle{c - Vec2{0, 4}, 54}, vertical(6, 112, pal::kButton.lighten(0.25f), pal::kButton.darken(0.08f)));
    p.stroke(Circle{c - Vec2{0, 2}, 52}, 3, pal::kGold.withAlpha(0.8f));
    p.fill(Ellipse{c - Vec2{0, 31}, {28, 9}}, Rgba{1, 1, 1, 0.22f});
    p.outline(Circle{c, 57});
}

/// A medallion of 120 x 120 with a ring of colour, under each crest's emblem.
void medallion(Painter& p, const Rgba& ground, const Rgba& ring) {
    const Vec2 c{60, 60};
    p.glow(Circle{c, 54}, ring.withAlpha(0.4f), 6);
    // The light's centre is shifted up and left by about 15.6. The far rim is then 69.6 away, so a
    // gradient radius of 70 reaches full shade just there.
    p.fillOutlined(Circle{c, 54},
                   RadialGradient{c - Vec2{10, 12}, 70, Ramp(ground.lighten(0.2f), ground.darken(0.3f))});
    p.stroke(Circle{c, 48}, 3, ring);
}

} // namespace

// The shamisen goes last because its drum, from x = 234, stands in front of the table's right end
// at 242.
void drawFurnitureJapanese(Painter& p) {
    shojiScreen(p);
    teaTable(p);
    paperLantern(p);
    shamisen(p);
}

void drawFurnitureNorse(Painter& p) {
    shieldWall(p);
    furChest(p);
    brazier(p);
    drumAndHorn(p);
}

void drawGlowBasic(Painter& p) {
    // A candle beside the gramophone: its flame at the middle, its foot on the table.
    lightPool(p, pal::kGold, 58, 6, 41);
    p.fillOutlined(RoundedBox{{52, 70, 68, 104}, 3}, vertical(70, 104, pal::kBone, pal::kBoneShade));
    p.fillOutlined(Ellipse{{60, 104}, {16, 4}}, pal::kGoldDark);
    // The flame spans y 45 to 75, so its foot overlaps the candle's top at 70 and no gap shows
    // between them.
    p.glow(Ellipse{kGlowMid, {9, 15}}, pal::kGold.withAlpha(0.8f), 12);
    p.fill(Ellipse{kGlowMid, {9, 15}},
           RadialGradient{kGlowMid + Vec2{0, 5}, 16, Ramp(Rgba{1, 1, 0.92f, 1}, pal::kGold)});
}

void drawGlowJapanese(Painter& p) {
    // The lantern's paper lit from within, laid over the unlit one.
    lightPool(p, Rgba::hex(0xFF7A4A), 58, 4, 43);
    // One unit smaller each way than the unlit lantern's 22 by 24 body. The two sprites' shapes
    // are separate numbers, so a change to one needs the other checked.
    const Ellipse body{kGlowMid, {21, 23}};
    p.glow(body, Rgba::hex(0xFF9A5A, 0.7f), 10);
    p.fill(body, RadialGradient{kGlowMid - Vec2{2, 3}, 24, Ramp(Rgba::hex(0xFFE0A0), Rgba::hex(0xF0603A))});
    for (const float dy : {-13.0f, -4.0f, 5.0f, 14.0f})
        p.fill(intersect(body, Box{{30, 60 + dy - 0.7f, 90, 60 + dy + 0.7f}}), kLantern.darken(0.2f).withAlpha(0.7f));
}

void drawGlowNorse(Painter& p) {
    // The fire's white-hot heart, with embers rising from it.
    lightPool(p, kFire, 58, 0, 45);
    const Ellipse heart{kGlowMid + Vec2{0, 6}, {14, 20}};
    p.glow(heart, kFire.withAlpha(0.7f), 10);
    p.fill(heart, LinearGradient{{0, 46}, {0, 86}, Ramp(pal::kGoldLight, kFire)});
    for (int i = 0; i < 9; ++i) {
        // Heights run from 14 to 44, so ember centres stay above the heart, whose top is at 46.
        const Vec2 at{42 + scatter(i, 47) * 36, 14 + scatter(i, 48) * 30};
        p.fill(Circle{at, 1.2f + scatter(i, 49) * 1.4f}, pal::kGoldLight.withAlpha(0.9f));
    }
}

void drawFurnitureButton(Painter& p) {
    woodFace(p);
    // An armchair under a standing lamp.
    p.fill(Circle{{84, 36}, 16}, pal::kGoldLight.withAlpha(0.35f));
    p.stroke(Capsule{{84, 40}, {84, 90}, 0}, 3, pal::kGoldDark);
    p.fillOutlined(Polygon{{74, 40}, {94, 40}, {90, 26}, {78, 26}}, pal::kGoldLight);
    // The chair is built back to front: backrest, seat over its lower part, then the arms over the
    // seat's ends.
    p.fillOutlined(RoundedBox{{30, 44, 70, 76}, 10}, Rgba::hex(0x8A2E4E));
    p.fillOutlined(RoundedBox{{24, 62, 76, 86}, 8}, Rgba::hex(0xA23A5E));
    p.fillOutlined(RoundedBox{{20, 56, 32, 84}, 5}, Rgba::hex(0x7A2444));
    p.fillOutlined(RoundedBox{{68, 56, 80, 84}, 5}, Rgba::hex(0x7A2444));
    p.fill(Box{{28, 86, 32, 94}}, kOak);
    p.fill(Box{{68, 86, 72, 94}}, kOak);
}

void drawCrestBasic(Painter& p) {
    medallion(p, pal::kSceneryMid, pal::kGold);
    // A candle over an open ledger of souls.
    p.fillOutlined(Polygon{{26, 78}, {60, 86}, {94, 78}, {94, 92}, {60, 100}, {26, 92}}, pal::kBone);
    p.stroke(Capsule{{60, 86}, {60, 100}, 0}, 1.5f, pal::kBoneShade);
    p.fillOutlined(RoundedBox{{52, 44, 68, 80}, 3}, pal::kBone);
    p.glow(Ellipse{{60, 34}, {6, 10}}, pal::kGold.withAlpha(0.7f), 10);
    p.fill(Ellipse{{60, 34}, {6, 10}}, pal::kGoldLight);
}

void drawCrestJapanese(Painter& p) {
    medallion(p, Rgba::hex(0x3A1E3A), kBlossom);
    p.fill(Circle{{60, 56}, 26}, Rgba::hex(0xE8503A));
    for (int i = 0; i < 5; ++i) {
        // The blossoms reach 34 + 4 + 3.5 = 41.5 from the middle, short of the ring's inner edge
        // at 46.5. The 0.6 turns the whole wreath off the horizontal.
        const Vec2 at = Vec2{60, 60} + direction(static_cast<float>(i) * 2 * kPi / 5 + 0.6f) * 34;
        for (int petal = 0; petal < 5; ++petal)
            p.fill(Circle{at + direction(static_cast<float>(petal) * 2 * kPi / 5) * 4, 3.5f}, kBlossom);
        p.fill(Circle{at, 2}, pal::kGoldLight);
    }
}

void drawCrestNorse(Painter& p) {
    medallion(p, Rgba::hex(0x24304A), pal::kSteel);
    // Mirrored about x = 60. The shafts cross near y = 62, the shield's centre, so the shield must
    // be drawn after them. The heads' outer corners reach past the medallion's disc but stay
    // within the 120 box.
    for (const float s : {-1.0f, 1.0f}) {
        p.stroke(Capsule{{60 + 32 * s, 26}, {60 - 30 * s, 96}, 0}, 5, kOak.lighten(0.1f));
        p.fillOutlined(Polygon{{60 + 30 * s, 20}, {60 + 46 * s, 14}, {60 + 48 * s, 36}, {60 + 34 * s, 34}},
                       pal::kSteel);
    }
    p.fillOutlined(Circle{{60, 62}, 24}, kOak.lighten(0.15f));
    p.stroke(Circle{{60, 62}, 22}, 3, kIron);
    p.fillOutlined(Circle{{60, 62}, 7}, pal::kSteel);
}

} // namespace art
