#include "scenes/art/CastSprites.h"
#include "scenes/art/FarmArt.h"
#include "scenes/art/HubArt.h"
#include "scenes/art/RunArtKit.h"

#include <utility>

namespace art {

using namespace draw;
using namespace art::kit;
namespace pal = draw::palette;

namespace {

constexpr float kW = kGraveyardWidth, kH = kGraveyardHeight;
/// Where the far hills give way to the graveyard's own ground.
constexpr float kGroundY = 240;
/// Weathered stone: the headstones, the kerbs of the beds, the fence's pillars.
constexpr Rgba kStone = mix(pal::kSceneryFar, pal::kBoneShade, 0.4f);
constexpr Rgba kIron = pal::kInk.lighten(0.1f);
constexpr Rgba kBoard = Rgba::hex(0x6A4630);

void nightSky(Painter& p) {
    p.fill(Box{{0, 0, kW, kGroundY + 4}}, LinearGradient{{0, 0},
                                                         {0, kGroundY},
                                                         Ramp({Stop{0, pal::kSkyTop}, Stop{0.7f, pal::kSkyBottom},
                                                               Stop{1, mix(pal::kSkyBottom, pal::kHorizon, 0.55f)}})});
    for (int i = 0; i < 48; ++i) {
        const Vec2 at{scatter(i, 71) * kW, 4 + scatter(i, 72) * 170};
        p.fill(Circle{at, 0.6f + scatter(i, 73) * 1.1f}, Rgba{1, 0.96f, 0.9f, 0.5f + 0.4f * scatter(i, 74)});
    }
    p.fill(star4({120, 40}, 7, 1.6f), pal::kSoulCore.withAlpha(0.85f));
    const Vec2 moon{480, 78};
    p.glow(Circle{moon, 32}, pal::kMoon.withAlpha(0.45f), 48);
    p.fill(Circle{moon, 32}, RadialGradient{moon - Vec2{10, 10}, 44, Ramp(pal::kMoon, pal::kMoon.darken(0.12f))});
    p.fill(Circle{moon + Vec2{10, -8}, 6}, pal::kMoon.darken(0.1f));
    p.fill(Circle{moon + Vec2{-12, 10}, 4.5f}, pal::kMoon.darken(0.08f));
    // A wisp of cloud drawn across the moon's lower edge.
    p.glow(Capsule{{440, 104}, {530, 100}, 4}, pal::kSkyBottom.withAlpha(0.8f), 7);
    p.glow(Capsule{{462, 113}, {500, 113}, 3}, pal::kSkyBottom.withAlpha(0.6f), 5);
}

void chapel(Painter& p) {
    // A little chapel on the far hill, one window still lit.
    const Rgba wall = pal::kSceneryMid;
    p.fill(Box{{92, 156, 158, 214}}, wall);
    p.fill(Polygon{{86, 158}, {125, 128}, {164, 158}}, wall);
    p.fill(Box{{148, 112, 170, 214}}, wall);
    p.fill(Polygon{{145, 114}, {159, 74}, {173, 114}}, wall);
    p.fill(Box{{158, 62, 160, 76}}, wall);
    p.fill(Box{{153, 66, 165, 68}}, wall);
    const auto window = unite(Circle{{118, 176}, 6}, Box{{112, 176, 124, 190}});
    p.glow(window, pal::kGoldLight.withAlpha(0.5f), 12);
    p.fill(window, pal::kGoldLight);
}

void hills(Painter& p) {
    const Wave far[] = {{12, 2, 0.6f}, {5, 5, 1.9f}};
    fillLand(p, kW, 206, kGroundY + 4, far, vertical(190, kGroundY, pal::kSceneryFar, pal::kSceneryFar.darken(0.2f)));
    // Drawn between the two ranges so that the near hills can hide its foot.
    chapel(p);
    const Wave near[] = {{6, 3, 2.4f}, {3, 7, 0.3f}};
    fillLand(p, kW, 226, kGroundY + 4, near, pal::kSceneryMid);
}

/// Old headstones of strangers behind the fence, only their shapes against the hills.
void oldStones(Painter& p) {
    const Rgba shade = pal::kSceneryMid.lighten(0.08f);
    for (const float x : {60.0f, 250.0f, 372.0f, 540.0f})
        p.fill(unite(Circle{{x, 222}, 10}, Box{{x - 10, 222, x + 10, 242}}), shade);
    for (const float x : {180.0f, 452.0f}) {
        p.fill(Box{{x - 3, 206, x + 3, 242}}, shade);
        p.fill(Box{{x - 11, 214, x + 11, 220}}, shade);
    }
}

void fence(Painter& p) {
    for (const float y : {218.0f, 240.0f})
        p.fill(Box{{0, y, kW, y + 3}}, kIron);
    for (float x = 8; x < kW; x += 20) {
        p.fill(Box{{x - 1.5f, 208, x + 1.5f, 252}}, kIron);
        p.fill(Polygon{{x - 4, 210}, {x, 200}, {x + 4, 210}}, kIron);
    }
    // Stone pillars at the ends of each run of railing.
    for (const float x : {214.0f, 426.0f}) {
        p.fillOutlined(Box{{x - 9, 196, x + 9, 256}}, vertical(196, 256, kStone.darken(0.25f), kStone.darken(0.55f)));
        p.fillOutlined(RoundedBox{{x - 13, 190, x + 13, 198}, 2}, kStone.darken(0.2f));
        p.fillOutlined(Circle{{x, 184}, 6}, kStone.darken(0.2f));
    }
}

void deadTree(Painter& p) {
    const Rgba bark = pal::kSceneryNear.darken(0.25f);
    p.fill(Polygon{{4, 340}, {22, 250}, {30, 150}, {44, 110}, {50, 112}, {42, 160}, {44, 250}, {60, 340}}, bark);
    const struct {
        Vec2 from, to;
        float width;
    } limbs[] = {
        {{40, 130}, {98, 84}, 7}, {{80, 98}, {104, 100}, 4}, {{90, 90}, {110, 60}, 4}, {{36, 150}, {2, 110}, 6},
        {{16, 124}, {10, 92}, 3}, {{44, 112}, {58, 64}, 5},  {{56, 74}, {76, 54}, 3},  {{52, 84}, {34, 52}, 3},
    };
    for (const auto& limb : limbs)
        p.fill(Capsule{limb.from, limb.to, limb.width}, bark);
}

void lantern(Painter& p) {
    // A lamp on a post at the right, the graveyard's one warm light.
    const Vec2 lamp{604, 200};
    p.glow(Capsule{{580, 320}, {628, 320}, 2}, pal::kGoldLight.withAlpha(0.14f), 14);
    p.fillOutlined(Box{{600, 214, 608, 320}}, kIron.lighten(0.1f));
    p.fillOutlined(Capsule{{604, 214}, {590, 214}, 3}, kIron.lighten(0.1f));
    p.glow(RoundedBox{{592, 186, 616, 214}, 4}, pal::kGoldLight.withAlpha(0.55f), 30);
    p.fillOutlined(RoundedBox{{592, 186, 616, 214}, 4},
                   RadialGradient{lamp, 16, Ramp(Rgba{1, 1, 0.9f, 1}, pal::kGold)});
    p.fillOutlined(Polygon{{588, 188}, {604, 176}, {620, 188}}, kIron.lighten(0.1f));
    p.stroke(Capsule{{604, 186}, {604, 214}, 0}, 1.5f, kIron);
}

void ground(Painter& p) {
    p.fill(Box{{0, kGroundY + 8, kW, kH}},
           vertical(kGroundY + 8, kH, pal::kSceneryMid.darken(0.15f), pal::kSceneryNear.darken(0.35f)));
    p.fill(Box{{0, kGroundY, kW, kGroundY + 10}}, pal::kSceneryMid.darken(0.15f));
    // Low mist over the grass, and tufts of it here and there.
    for (int i = 0; i < 6; ++i) {
        const Vec2 at{scatter(i, 81) * kW, 262 + scatter(i, 82) * 40};
        const float reach = 70 + scatter(i, 83) * 50;
        p.glow(Capsule{at - Vec2{reach, 0}, at + Vec2{reach, 0}, 2}, Rgba{0.8f, 0.85f, 1, 0.07f}, 12);
    }
    // The tufts keep above the strip along the foot, where the farm writes its hint.
    for (int i = 0; i < 40; ++i) {
        const Vec2 at{scatter(i, 84) * kW, 256 + scatter(i, 85) * 70};
        const float h = 5 + scatter(i, 86) * 6;
        p.fill(Polygon{{at.x - 4, at.y},
                       {at.x - 3, at.y - h},
                       {at.x, at.y - 2},
                       {at.x + 3, at.y - h * 0.8f},
                       {at.x + 4, at.y}},
               pal::kSceneryMid.lighten(0.05f));
    }
}

/// Stray souls drifting over the graves: they are what the farm grows.
void drifters(Painter& p) {
    for (int i = 0; i < 7; ++i) {
        const Vec2 at{30 + scatter(i, 91) * (kW - 60), 150 + scatter(i, 92) * 90};
        const Circle mote{at, 1.8f + scatter(i, 93) * 1.5f};
        p.glow(mote, pal::kSoulGlow, 7);
        p.fill(mote, pal::kSoulCore);
    }
}

/// A little soul carved into stone.
void engravedSoul(Painter& p, Vec2 at, const Rgba& colour) {
    std::vector<Vec2> tail{at + Vec2{-2, -7}};
    addCurve(tail, at + Vec2{-2, -7}, at + Vec2{12, -8}, at + Vec2{18, -20}, 8);
    addCurve(tail, at + Vec2{18, -20}, at + Vec2{18, 2}, at + Vec2{0, 8}, 8);
    p.fill(unite(Circle{at, 9}, Polygon(std::move(tail))), colour);
}

} // namespace

void drawGraveyard(Painter& p) {
    // The ground must follow the old stones and the fence to bury their feet. The tree and the
    // lamp must follow the ground, because they stand on it, with their feet at y 340 and 320.
    nightSky(p);
    hills(p);
    oldStones(p);
    fence(p);
    ground(p);
    deadTree(p);
    lantern(p);
    drifters(p);
}

void drawGrave(Painter& p) {
    // The headstone, arched, leaning back a little behind its bed.
    const auto stone = unite(Circle{{100, 46}, 38}, Box{{62, 46, 138, 108}});
    p.fill(Ellipse{{100, 106}, {46, 8}}, pal::kInk.withAlpha(0.4f));
    p.fillOutlined(stone, LinearGradient{{62, 0}, {138, 0}, Ramp(kStone.lighten(0.2f), kStone.darken(0.25f))});
    p.stroke(intersect(inflate(stone, -6), Box{{60, 0, 140, 100}}), 2, kStone.darken(0.3f));
    engravedSoul(p, {94, 50}, kStone.darken(0.4f));
    for (const float y : {72.0f, 82.0f})
        p.fill(RoundedBox{{78, y, 122, y + 3}, 1.5f}, kStone.darken(0.3f));
    // A crack running down from the arch.
    for (const auto& [from, to] :
         {std::pair{Vec2{120, 20}, Vec2{116, 30}}, {Vec2{116, 30}, Vec2{122, 40}}, {Vec2{122, 40}, Vec2{118, 50}}})
        p.fill(Capsule{from, to, 1.6f}, kStone.darken(0.4f));
    for (int i = 0; i < 6; ++i)
        p.fill(Circle{{64 + scatter(i, 95) * 72, 104 + scatter(i, 96) * 4}, 3 + scatter(i, 97) * 3},
               kSproutGreen.darken(0.45f));
    // The bed: dark turned earth in a kerb of stone.
    p.fillOutlined(RoundedBox{{18, 100, 182, 154}, 12}, vertical(100, 154, kStone.darken(0.1f), kStone.darken(0.45f)));
    p.fill(RoundedBox{{30, 106, 170, 146}, 9}, vertical(106, 146, kGraveEarth.darken(0.3f), kGraveEarth.lighten(0.1f)));
    for (int i = 0; i < 16; ++i)
        p.fill(Circle{{36 + scatter(i, 98) * 128, 110 + scatter(i, 99) * 32}, 1 + scatter(i, 100)},
               kGraveEarth.lighten(0.3f));
}

void drawForSale(Painter& p) {
    // Two stakes driven into the ground, the board nailed across them.
    for (const float x : {34.0f, 106.0f})
        p.fillOutlined(Polygon{{x - 5, 60}, {x + 5, 60}, {x + 5, 106}, {x, 116}, {x - 5, 106}}, kBoard.darken(0.3f));
    const Rect board{6, 8, 134, 72};
    p.fillOutlined(RoundedBox{board, 6},
                   vertical(board.top, board.bottom, kBoard.lighten(0.15f), kBoard.darken(0.15f)));
    for (const float y : {29.0f, 51.0f})
        p.fill(Box{{10, y - 1, 130, y + 1}}, kBoard.darken(0.35f));
    p.fillOutlined(RoundedBox{{54, 16, 130, 64}, 5}, vertical(16, 64, pal::kBone, pal::kBoneShade));
    for (const Vec2 nail : {Vec2{12, 14}, Vec2{12, 66}})
        p.fill(Circle{nail, 1.8f}, pal::kSteel.darken(0.3f));
    // The price is in souls: their coin, with room for the scene's figure beside it.
    const Transform box = p.transform();
    p.setTransform({box.toPixels(Vec2{3, 13}), box.scale * 0.54f});
    drawCoin(p);
    p.setTransform(box);
}

void drawPlantHere(Painter& p) {
    // A trowel stuck in a little heap of earth.
    p.fillOutlined(Ellipse{{52, 90}, {26, 6}}, vertical(84, 96, kGraveEarth.lighten(0.2f), kGraveEarth));
    // Blade, neck and grip turn by one angle about one pivot, so they stay joined as they were
    // when upright.
    const float tilt = 0.3f;
    const Vec2 pivot{56, 72};
    p.fillOutlined(rotate(Polygon{{56, 92}, {44, 76}, {46, 62}, {66, 62}, {68, 76}}, tilt, pivot),
                   LinearGradient{{44, 0}, {68, 0}, Ramp(pal::kSteel.lighten(0.3f), pal::kSteel.darken(0.3f))});
    p.fillOutlined(rotate(Box{{53, 52, 59, 62}}, tilt, pivot), pal::kSteel.darken(0.4f));
    p.fillOutlined(rotate(RoundedBox{{50, 32, 62, 54}, 5}, tilt, pivot), kBoard);
    // The arrow over it, pointing down, in soul light.
    const Polygon arrow{{42, 4}, {58, 4}, {58, 20}, {70, 20}, {50, 40}, {30, 20}, {42, 20}};
    p.glow(arrow, pal::kSoulGlow, 10);
    p.fillOutlined(arrow, vertical(4, 40, pal::kSoulCore, pal::kSoulCyan));
}

void drawGraveSparkle(Painter& p) {
    // A column of gold light rising out of the bed, stars bursting in it.
    p.glow(Capsule{{80, 70}, {80, 128}, 12}, pal::kGold.withAlpha(0.45f), 24);
    const Polygon big = star4({80, 78}, 46, 9);
    p.glow(big, pal::kGold.withAlpha(0.6f), 14);
    p.fill(big, RadialGradient{{80, 78}, 46, Ramp(Rgba{1, 1, 1, 1}, pal::kGold)});
    const struct {
        Vec2 at;
        float reach;
    } stars[] = {{{34, 40}, 16}, {{124, 48}, 18}, {{44, 118}, 13}, {{120, 116}, 14},
                 {{80, 18}, 11}, {{22, 86}, 9},   {{140, 88}, 9}};
    for (const auto& s : stars) {
        const Polygon glint = star4(s.at, s.reach, s.reach * 0.22f);
        p.glow(glint, pal::kGold.withAlpha(0.5f), 6);
        p.fill(glint, pal::kGoldLight);
    }
    p.fill(Circle{{80, 78}, 9}, Rgba{1, 1, 1, 1});
    for (int i = 0; i < 12; ++i)
        p.fill(Circle{{40 + scatter(i, 101) * 80, 20 + scatter(i, 102) * 120}, 1.2f + scatter(i, 103) * 1.5f},
               pal::kGoldLight);
}

void drawFarmButton(Painter& p) {
    drawRoundFace(p);
    // The graveyard's gate between two stone posts, and a sprout before it.
    p.fill(Arc{{60, 58}, 20, kPi, kPi, 3}, kIron);
    for (float x = 44; x <= 76; x += 8)
        p.fill(Capsule{{x, 52}, {x, 90}, 3}, kIron);
    p.fill(Box{{40, 68, 80, 71}}, kIron);
    for (const float x : {32.0f, 88.0f}) {
        p.fillOutlined(Box{{x - 7, 42, x + 7, 92}}, vertical(42, 92, kStone.lighten(0.25f), kStone.darken(0.1f)));
        p.fillOutlined(RoundedBox{{x - 10, 36, x + 10, 43}, 2}, kStone.lighten(0.3f));
    }
    p.fillOutlined(Ellipse{{60, 94}, {20, 5}}, kGraveEarth.lighten(0.15f));
    p.fillOutlined(Capsule{{60, 92}, {60, 74}, 4}, kSproutGreen.darken(0.25f));
    for (const float s : {-1.0f, 1.0f})
        p.fillOutlined(Ellipse{{60 + 9 * s, 72}, {9, 5}}, kSproutGreen);
}

void drawHarvestButton(Painter& p) {
    drawRoundFace(p, pal::kGold);
    // A sickle: a hooked steel blade on a wooden grip.
    const auto blade = intersect(crescent({{62, 54}, 32}, {{72, 62}, 28}), Box{{20, 14, 100, 84}});
    p.fillOutlined(blade,
                   LinearGradient{{40, 24}, {70, 70}, Ramp(pal::kSteel.lighten(0.5f), pal::kSteel.darken(0.2f))});
    p.fillOutlined(Capsule{{38, 80}, {26, 98}, 11}, vertical(80, 98, kBoard.lighten(0.2f), kBoard.darken(0.2f)));
    p.fillOutlined(Capsule{{36, 74}, {40, 82}, 7}, pal::kSteel.darken(0.35f));
    p.fill(star4({88, 30}, 10, 2.5f), Rgba{1, 1, 1, 0.95f});
}

} // namespace art
