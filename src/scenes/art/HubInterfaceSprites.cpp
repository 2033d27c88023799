/*
 * Paints the hub's buttons, icons and small plates onto the Painter handed in, each in its own
 * units with y growing downwards. Shapes go on back to front, so the order of the calls decides
 * what shows. Round icons start from one shared disc and the two wide buttons from one shared
 * pill, with the symbol painted over it. The on and off looks of music and effects use the same
 * symbol helper and differ in colour and in what surrounds or crosses it.
 */
#include "scenes/art/HubArt.h"
#include "scenes/art/RunArtKit.h"

namespace art {

using namespace draw;
using namespace art::kit;
namespace pal = draw::palette;

namespace {

constexpr Vec2 kMid{60, 60};

} // namespace

// The dark disc goes down first and the face, 3 units smaller and 4 units higher, covers it but
// for a lip at the foot: the disc ends at y = 117 and the face at 56 + 54 = 110, so 7 units of
// shadow show and the button looks raised.
void drawRoundFace(Painter& p, const Rgba& colour) {
    const float r = 57;
    p.fill(Circle{kMid, r}, colour.darken(0.45f));
    p.fill(Circle{kMid - Vec2{0, 4}, r - 3}, vertical(4, 112, colour.lighten(0.25f), colour.darken(0.08f)));
    p.fill(Ellipse{kMid - Vec2{0, r * 0.55f}, {r * 0.5f, r * 0.16f}}, Rgba{1, 1, 1, 0.25f});
    p.outline(Circle{kMid, r});
}

namespace {

void roundFace(Painter& p, const Rgba& colour = pal::kButton) { drawRoundFace(p, colour); }

/// A wide raised button face, rounded at its ends.
void wideFace(Painter& p, float w, float h, const Rgba& colour) {
    const Rect area{3, 3, w - 3, h - 3};
    // Half the inset height, so the ends are half circles: 67 at h = 140. The face stops 8 units
    // short of the bottom and bares the dark lip. The sheen runs between the ends, x = 73 to 307
    // at w = 380, so w must exceed h + 6 or its two ends would cross.
    const float radius = h / 2 - 3;
    p.fill(RoundedBox{area, radius}, colour.darken(0.45f));
    const Rect face{area.left, area.top, area.right, area.bottom - 8};
    p.fill(RoundedBox{face, radius}, vertical(face.top, face.bottom, colour.lighten(0.28f), colour.darken(0.05f)));
    p.fill(Capsule{{radius + 6, 16}, {w - radius - 6, 16}, 6}, Rgba{1, 1, 1, 0.22f});
    p.outline(RoundedBox{area, radius});
}

void slash(Painter& p) {
    // The wider ink capsule goes first, so that 2.5 units of it frame the red on both sides.
    p.fill(Capsule{{32, 32}, {88, 88}, 6}, pal::kInk);
    p.fill(Capsule{{32, 32}, {88, 88}, 3.5f}, pal::kHealthRed);
}

void note(Painter& p, const Rgba& colour) {
    // Head, stem and flag are united before painting, so one outline runs round the whole note
    // with no ink where they meet.
    const auto shape =
        unite(Ellipse{{48, 80}, {14, 10}}, Capsule{{60, 78}, {62, 30}, 3.5f}, Capsule{{62, 30}, {82, 44}, 4});
    p.fillOutlined(shape, colour);
}

void speaker(Painter& p, const Rgba& colour) {
    p.fillOutlined(Polygon{{30, 48}, {44, 48}, {62, 30}, {62, 90}, {44, 72}, {30, 72}}, colour);
}

/// A hooded head and shoulders: the player's account.
void person(Painter& p, const Rgba& colour) {
    p.fillOutlined(unite(Circle{{52, 46}, 16}, Ellipse{{52, 90}, {30, 20}}), colour);
}

void chevron(Painter& p, bool left) {
    // Mirrors the arrow about x = 60: the tip at (76, 60) of the right arrow becomes (44, 60) on
    // the left one.
    const float s = left ? -1 : 1;
    const Polygon arrow{{60 - 14 * s, 34}, {60 + 16 * s, 60}, {60 - 14 * s, 86},
                        {60 - 24 * s, 76}, {60 + 2 * s, 60},  {60 - 24 * s, 44}};
    p.fillOutlined(arrow, pal::kText);
}

} // namespace

void drawPlayButton(Painter& p) {
    // The way to the portal: a glowing ring at the left of a wide button, the caption beside it.
    wideFace(p, 380, 140, pal::kButton.lighten(0.05f));
    const Vec2 c{78, 62};
    p.glow(Circle{c, 34}, pal::kSoulGlow, 12);
    p.fill(Circle{c, 34},
           RadialGradient{c, 34,
                          Ramp({Stop{0, pal::kSoulCore}, Stop{0.4f, pal::kSoulCyan}, Stop{1, Rgba::hex(0x8A4AE0)}})});
    p.stroke(Arc{c, 24, 0.3f, 4.2f, 0}, 3, pal::kSoulCore.withAlpha(0.8f));
    p.outline(Circle{c, 34});
}

void drawSoundIcon(Painter& p) {
    roundFace(p);
    // A gramophone's horn.
    p.fillOutlined(RoundedBox{{30, 74, 78, 90}, 3}, Rgba::hex(0x4A2A2A));
    p.stroke(Capsule{{56, 74}, {66, 56}, 0}, 3, pal::kGoldDark);
    // addCurve leaves out its start point, so (68, 54) has to be in the list before the first
    // curve is added. The second curve begins where the first ended and returns to (62, 60),
    // closing the horn.
    std::vector<Vec2> horn{{62, 60}, {68, 54}};
    addCurve(horn, {68, 54}, {78, 30}, {94, 24}, 8);
    addCurve(horn, {94, 24}, {90, 52}, {62, 60}, 8);
    p.fillOutlined(Polygon(std::move(horn)), LinearGradient{{62, 60}, {94, 24}, Ramp(pal::kGoldDark, pal::kGoldLight)});
}

void drawLeaderboardIcon(Painter& p) {
    roundFace(p);
    // A podium of three, the tallest in gold.
    p.fillOutlined(Box{{26, 62, 48, 90}}, pal::kSteel);
    p.fillOutlined(Box{{72, 70, 94, 90}}, pal::kGoldDark.lighten(0.2f));
    // Painted after its neighbours because it shares the edges x = 48 and x = 72 with them, and
    // its outline has to lie on top.
    p.fillOutlined(Box{{48, 48, 72, 90}}, vertical(48, 90, pal::kGoldLight, pal::kGold));
    p.fill(star4({60, 32}, 11, 3.5f), pal::kGoldLight);
}

void drawCreditsIcon(Painter& p) {
    roundFace(p);
    // A rolled scroll of names.
    p.fillOutlined(RoundedBox{{34, 32, 86, 88}, 4}, vertical(32, 88, pal::kBone, pal::kBoneShade));
    p.fillOutlined(Capsule{{30, 32}, {90, 32}, 6}, pal::kBoneShade);
    p.fillOutlined(Capsule{{30, 88}, {90, 88}, 6}, pal::kBoneShade);
    for (const float y : {48.0f, 58.0f, 68.0f})
        p.fill(Capsule{{44, y}, {76, y}, 1.8f}, pal::kInk.withAlpha(0.7f));
}

void drawSignInIcon(Painter& p) {
    // Signed out: the account with a plus, to sign in.
    roundFace(p);
    person(p, pal::kText);
    p.fillOutlined(Circle{{86, 42}, 14}, pal::kHealthGreen);
    p.fill(Capsule{{79, 42}, {93, 42}, 2.5f}, pal::kText);
    p.fill(Capsule{{86, 35}, {86, 49}, 2.5f}, pal::kText);
}

void drawSignOutIcon(Painter& p) {
    // Signed in: the account lit in soul colour, with an arrow out, to sign out.
    roundFace(p, pal::kSoulTeal.darken(0.35f));
    person(p, pal::kSoulCyan);
    p.fillOutlined(Circle{{86, 42}, 14}, pal::kButton);
    p.fillOutlined(Polygon{{78, 38}, {88, 38}, {88, 32}, {97, 42}, {88, 52}, {88, 46}, {78, 46}}, pal::kText);
}

void drawRewardAdButton(Painter& p) {
    // Souls for watching: a little screen with a play mark, the reward written beside it.
    wideFace(p, 300, 120, pal::kGold.darken(0.35f));
    p.fillOutlined(RoundedBox{{26, 26, 96, 80}, 8}, pal::kSceneryNear);
    p.fill(Polygon{{52, 38}, {76, 53}, {52, 68}}, pal::kGoldLight);
}

void drawMusicOnIcon(Painter& p) {
    roundFace(p);
    p.glow(Circle{{56, 60}, 30}, pal::kGold.withAlpha(0.35f), 10);
    note(p, pal::kGoldLight);
}

void drawMusicOffIcon(Painter& p) {
    roundFace(p, pal::kButtonDisabled);
    note(p, pal::kTextDim);
    slash(p);
}

void drawSfxOnIcon(Painter& p) {
    roundFace(p);
    speaker(p, pal::kText);
    // Start and sweep in radians: from -0.8 over 1.6 the arc is centred on the direction to the
    // right, out of the speaker's mouth.
    p.stroke(Arc{{62, 60}, 14, -0.8f, 1.6f, 0}, 4, pal::kSoulCyan);
    p.stroke(Arc{{62, 60}, 26, -0.8f, 1.6f, 0}, 4, pal::kSoulCyan);
}

void drawSfxOffIcon(Painter& p) {
    roundFace(p, pal::kButtonDisabled);
    speaker(p, pal::kTextDim);
    slash(p);
}

void drawArrowLeft(Painter& p) {
    roundFace(p);
    chevron(p, true);
}

void drawArrowRight(Painter& p) {
    roundFace(p);
    chevron(p, false);
}

void drawBackIcon(Painter& p) {
    roundFace(p, pal::kButtonPressed);
    p.fillOutlined(unite(Capsule{{40, 40}, {80, 80}, 7}, Capsule{{80, 40}, {40, 80}, 7}), pal::kText);
}

void drawLock(Painter& p) {
    p.glow(RoundedBox{{26, 52, 94, 108}, 10}, pal::kInk.withAlpha(0.6f), 10);
    // With y growing downwards, a half turn from pi passes over the top and ends at x = 38 and 82.
    // Wider ink first, then steel, leaves a dark rim on the shackle.
    p.stroke(Arc{{60, 52}, 22, kPi, kPi, 0}, 9, pal::kInk);
    p.stroke(Arc{{60, 52}, 22, kPi, kPi, 0}, 5, pal::kSteel);
    // Short legs carry the shackle's ends down to y = 56; the body painted next starts at 52 and
    // hides where they stop.
    p.fill(Box{{36, 50, 40, 56}}, pal::kSteel);
    p.fill(Box{{80, 50, 84, 56}}, pal::kSteel);
    p.fillOutlined(RoundedBox{{26, 52, 94, 108}, 10}, vertical(52, 108, pal::kGoldLight, pal::kGoldDark));
    p.fill(unite(Circle{{60, 74}, 7}, Capsule{{60, 76}, {60, 94}, 3.5f}), pal::kInk);
}

void drawUnlockedBadge(Painter& p) {
    // A gold seal with a check: the theme is open.
    std::vector<Vec2> rim;
    // Steps of pi / 12 with the radius switching between 46 and 40 give twelve teeth. The seal is
    // centred on (50, 50), not on kMid.
    for (int i = 0; i < 24; ++i) {
        const float r = i % 2 ? 40 : 46;
        rim.push_back(Vec2{50, 50} + direction(static_cast<float>(i) * kPi / 12) * r);
    }
    const Polygon seal(std::move(rim));
    p.glow(seal, pal::kGold.withAlpha(0.5f), 8);
    p.fillOutlined(seal, RadialGradient{{42, 40}, 56, Ramp(pal::kGoldLight, pal::kGold)});
    p.stroke(Circle{{50, 50}, 31}, 2.5f, pal::kGoldDark);
    p.fillOutlined(Polygon{{30, 50}, {38, 42}, {46, 52}, {66, 32}, {74, 40}, {46, 66}}, pal::kText);
}

void drawCard(Painter& p) {
    const Rect area{2, 2, 118, 118};
    const RoundedBox body{area, 28};
    p.fill(body,
           vertical(area.top, area.bottom, pal::kSceneryMid.withAlpha(0.96f), pal::kSceneryNear.withAlpha(0.96f)));
    // Inset by 6 with radius 28 - 6 = 22, so the gold line stays parallel to the card's edge round
    // the corners.
    p.stroke(RoundedBox{area.expanded(-6), 22}, 2.5f, pal::kGold.withAlpha(0.75f));
    p.outline(body);
}

void drawVeil(Painter& p) {
    const Ramp dusk({Stop{0, pal::kSkyTop}, Stop{0.75f, pal::kSkyBottom.darken(0.35f)},
                     Stop{1, mix(pal::kSkyBottom, pal::kHorizon, 0.4f)}});
    // The colour changes only with height and no outline is painted, so strips laid side by side
    // show no seam.
    p.fill(Box{{0, 0, kVeilStripWidth, kVeilStripHeight}}, LinearGradient{{0, 0}, {0, kVeilStripHeight}, dusk});
}

void drawPortalLight(Painter& p) {
    // A white heart in the portal's own colours, fading out long before the rim so that no edge ever shows.
    const Vec2 c{100, 100};
    // Stops are fractions of the radius 99: alpha is down to 0.1 at about 79 units and to nothing
    // at the rim, where the cyan itself is kept.
    const Ramp light({Stop{0, Rgba::hex(0xFBF4FF)}, Stop{0.28f, Rgba::hex(0xEEDCFF)},
                      Stop{0.42f, Rgba::hex(0xD8B4FF, 0.65f)}, Stop{0.6f, pal::kSpecialSoul.withAlpha(0.3f)},
                      Stop{0.8f, pal::kSoulCyan.withAlpha(0.1f)}, Stop{1, pal::kSoulCyan.withAlpha(0)}});
    p.fill(Circle{c, 99}, RadialGradient{c, 99, light});
}

void drawCountPlate(Painter& p) {
    const Rect area{2, 2, 118, 58};
    const RoundedBox body{area, 26};
    p.fill(body, vertical(area.top, area.bottom, pal::kPanel.lighten(0.05f), pal::kPanel.darken(0.25f)));
    p.stroke(RoundedBox{area.expanded(-4), 22}, 1.5f, pal::kPanelBorder.withAlpha(0.6f));
    p.outline(body);
}

} // namespace art
