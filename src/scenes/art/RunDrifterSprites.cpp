/*
 * Paints a set of small sprites: wisp-shaped souls, a flask, a spiked block, a jester, a pocket
 * watch, a bubble, a portal and some bursts of light. As in the cast's sprites, shapes go down
 * from back to front and later ones cover earlier ones. The four souls first paint the same wisp,
 * tinted by a small set of colours, and then add their own face and props, so the body has to come
 * before the rest of their details. The others stand alone, and nothing is kept between calls.
 */
#include "scenes/art/RunDrifterSprites.h"

#include "scenes/art/RunArtKit.h"
#include "scenes/art/SpecialSoulLooks.h"

namespace art {

using namespace draw;
using namespace art::kit;
namespace pal = draw::palette;

namespace {

/// The colours of one kind of soul.
struct SoulColours {
    Rgba core;
    Rgba body;
    // Used as the second gradient stop, between core and body, not at the outer edge, which takes
    // a darkened body colour. Callers fill these members by position, so their order matters.
    Rgba rim;
    Rgba glow;
};

/// A wisp in a 100 x 100 box: a round head at (44, 56) and a flame of a tail curling up behind it.
auto wisp() {
    // The tail leaves from (40, 42), comes to its tip at (88, 18) and returns to (44, 76). Both
    // ends lie inside the head's circle of radius 22 round (44, 58), so uniting the two hides the
    // seam and gives one outline.
    std::vector<Vec2> tail{{40, 42}};
    addCurve(tail, {40, 42}, {72, 38}, {88, 18}, 12);
    addCurve(tail, {88, 18}, {82, 62}, {44, 76}, 12);
    return unite(Circle{{44, 58}, 22}, inflate(Polygon(std::move(tail)), 1.5f));
}

void soulBody(Painter& p, const SoulColours& c) {
    const auto body = wisp();
    p.glow(body, c.glow, 12);
    // With a radius of 48 the inner stops fall about 14 and 31 units from (40, 54): a bright core,
    // then the rim colour, then the body darkening outwards.
    p.fillOutlined(body, RadialGradient{{40, 54},
                                        48,
                                        Ramp({Stop{0, c.core}, Stop{0.3f, c.rim}, Stop{0.65f, c.body},
                                              Stop{1, c.body.darken(0.3f)}})});
}

void soulEyes(Painter& p) {
    p.fill(Ellipse{{34, 60}, {2.6f, 3.6f}}, pal::kInk);
    p.fill(Ellipse{{46, 61}, {2.6f, 3.6f}}, pal::kInk);
}

} // namespace

void drawRunSoul(Painter& p) {
    soulBody(p, {pal::kSoulCore, pal::kSoulTeal, pal::kSoulCyan, pal::kSoulGlow});
    const Circle core{{40, 54}, 6};
    p.glow(core, pal::kSoulCore.withAlpha(0.7f), 7);
    p.fill(core, pal::kSoulCore);
    // Last, because the core's circle and its glow reach over parts of the eyes.
    soulEyes(p);
}

void drawArmoredSoul(Painter& p) {
    const Rgba steel = souls::kArmoredSteel;
    soulBody(p, {pal::kSoulCore, souls::kArmoredBody, steel, steel.withAlpha(0.5f)});
    // A knight's helm with a visor slit and a red plume.
    p.fillOutlined(Polygon{{40, 32}, {30, 14}, {48, 20}, {54, 30}}, pal::kDanger);
    // The box cuts the circle at y = 62, so the soul's lower head, which reaches y = 80, shows
    // below the helm. Radius 24 against the head's 22 lets the steel stand out round it.
    const auto helm = intersect(Circle{{44, 56}, 24}, Box{{10, 26, 80, 62}});
    p.fillOutlined(helm, LinearGradient{{30, 30}, {50, 62}, Ramp(pal::kSteel.lighten(0.4f), pal::kSteel.darken(0.3f))});
    p.fill(RoundedBox{{26, 50, 62, 56}, 2}, pal::kInk);
    p.fill(Circle{{36, 53}, 1.6f}, pal::kSoulCyan);
    p.fill(Circle{{48, 53}, 1.6f}, pal::kSoulCyan);
    p.stroke(Capsule{{44, 34}, {44, 48}, 0}, 2, pal::kSteel.darken(0.4f));
    p.fillOutlined(Ellipse{{46, 72}, {14, 6}}, pal::kSteel.darken(0.15f));
}

void drawMoneySoul(Painter& p) {
    soulBody(p, {pal::kGoldLight.lighten(0.5f), pal::kGold, pal::kGoldLight, pal::kGold.withAlpha(0.5f)});
    soulEyes(p);
    p.stroke(Arc{{40, 66}, 5, kPi * 0.15f, kPi * 0.7f, 0}, 2, pal::kInk);
    // A coin held up, and a glint.
    const Circle coin{{66, 72}, 12};
    p.fillOutlined(coin, RadialGradient{{62, 68}, 16, Ramp(pal::kGoldLight, pal::kGoldDark)});
    p.stroke(Circle{{66, 72}, 7}, 2, pal::kGoldDark);
    p.fill(star4({24, 30}, 9, 2.2f), Rgba{1, 1, 1, 0.95f});
}

void drawSwindlerSoul(Painter& p) {
    soulBody(p, {souls::kSwindlerCore, pal::kSpecialSoul.darken(0.25f), pal::kSpecialSoul,
                 pal::kSpecialSoul.withAlpha(0.5f)});
    // A top hat, a domino mask and a sly grin.
    p.fillOutlined(RoundedBox{{20, 36, 66, 42}, 2}, souls::kSwindlerHat);
    p.fillOutlined(RoundedBox{{28, 12, 58, 40}, 3}, souls::kSwindlerHat);
    // One unit narrower than the hat's crown on either side, so the crown's outline stays whole.
    p.fill(Box{{29, 32, 57, 36}}, pal::kDanger);
    p.fillOutlined(unite(Ellipse{{35, 58}, {7, 5}}, Ellipse{{49, 58}, {7, 5}}), souls::kSwindlerHat);
    p.fill(Circle{{36, 58}, 1.8f}, pal::kGoldLight);
    p.fill(Circle{{50, 58}, 1.8f}, pal::kGoldLight);
    p.stroke(Arc{{44, 64}, 8, kPi * 0.1f, kPi * 0.65f, 0}, 2.2f, pal::kInk);
}

void drawSparkle(Painter& p) {
    const Polygon big = star4({50, 50}, 40, 7);
    p.glow(big, pal::kSoulGlow, 10);
    p.fill(big, RadialGradient{{50, 50}, 40, Ramp(pal::kSoulCore, pal::kSoulCyan)});
    p.fill(star4({22, 26}, 12, 3), pal::kSoulCore);
    p.fill(star4({78, 74}, 10, 2.5f), pal::kSoulCore);
    p.fill(Circle{{50, 50}, 8}, Rgba{1, 1, 1, 1});
}

void drawHealthPickup(Painter& p) {
    // Fuel: a flask of green light, corked, with a heart of bright liquid.
    const Rgba green = pal::kHealthGreen;
    const auto flask = unite(Circle{{50, 62}, 26}, RoundedBox{{40, 18, 60, 44}, 4});
    p.glow(flask, green.withAlpha(0.5f), 10);
    p.fillOutlined(flask, Rgba::hex(0xD8F0E8, 0.95f));
    // The liquid's circle is 4 smaller than the flask's, which leaves a rim of glass, and the
    // box's top edge at y = 52 makes the level surface.
    p.fill(intersect(Circle{{50, 62}, 22}, Box{{20, 52, 80, 90}}),
           vertical(52, 84, green.lighten(0.4f), green.darken(0.2f)));
    p.fill(Capsule{{38, 56}, {38, 70}, 5}, Rgba{1, 1, 1, 0.6f});
    p.fillOutlined(RoundedBox{{38, 10, 62, 22}, 3}, Rgba::hex(0x9A6A3A));
    const auto heart = unite(Circle{{45, 66}, 6}, Circle{{55, 66}, 6}, Polygon{{40, 68}, {60, 68}, {50, 80}});
    p.fill(heart, Rgba{1, 1, 1, 0.9f});
}

void drawHealthBurst(Painter& p) {
    const Rgba green = pal::kHealthGreen;
    p.glow(Shell<Circle>{Circle{{50, 50}, 34}, 6}, green.withAlpha(0.6f), 10);
    p.stroke(Circle{{50, 50}, 34}, 6, green.lighten(0.3f));
    // Six crosses, pi / 3 apart. At distance 22, with arms of 5 and a rounded end of 1.75, they
    // stay between 15.25 and 28.75 from the centre, clear of the disc of 10 and of the ring's
    // inner edge at 31.
    for (int i = 0; i < 6; ++i) {
        const Vec2 c = Vec2{50, 50} + direction(static_cast<float>(i) * kPi / 3) * 22;
        p.fill(Capsule{c - Vec2{5, 0}, c + Vec2{5, 0}, 3.5f}, Rgba{1, 1, 1, 1});
        p.fill(Capsule{c - Vec2{0, 5}, c + Vec2{0, 5}, 3.5f}, Rgba{1, 1, 1, 1});
    }
    p.fill(Circle{{50, 50}, 10}, green.lighten(0.6f));
}

void drawObstacle(Painter& p) {
    // A cursed block of stone, spiked, its cracks glowing red.
    const Rgba stone = Rgba::hex(0x3A2E48);
    // The spikes are painted before the block. Their bases sit 30 from the centre, within its half
    // side of 34, and so are hidden; the tips reach 48.
    for (const float a : {0.0f, 0.5f, 1.0f, 1.5f}) {
        const Vec2 d = direction(a * kPi);
        const Vec2 side{-d.y, d.x};
        const Vec2 base = Vec2{50, 50} + d * 30;
        p.fillOutlined(Polygon{base + side * 9, base + d * 18, base - side * 9}, pal::kSteel.darken(0.25f));
    }
    const RoundedBox block{{16, 16, 84, 84}, 8};
    p.glow(block, pal::kDanger.withAlpha(0.45f), 10);
    p.fillOutlined(block, vertical(16, 84, stone.lighten(0.2f), stone.darken(0.3f)));
    const Polygon crack{{30, 24}, {42, 44}, {34, 56}, {50, 70}, {46, 80}, {54, 70}, {40, 56}, {48, 44}};
    p.glow(crack, pal::kDanger.withAlpha(0.7f), 6);
    p.fill(crack, Rgba::hex(0xFF7A5A));
    p.fill(Circle{{64, 40}, 6}, pal::kDanger);
    p.fill(Circle{{64, 40}, 2.5f}, Rgba::hex(0xFFD0A0));
}

void drawJester(Painter& p) {
    // A grinning jester's head under a two-horned cap with bells.
    const Rgba pink = Rgba::hex(0xE8609A);
    const Rgba violet = Rgba::hex(0x6A3AB8);
    // The two halves of the cap meet at (50, 34), a join that the head and the gold band cover
    // later.
    std::vector<Vec2> left{{30, 42}};
    addCurve(left, {30, 42}, {10, 30}, {10, 12}, 6);
    addCurve(left, {10, 12}, {30, 22}, {50, 34}, 6);
    std::vector<Vec2> right{{50, 34}};
    addCurve(right, {50, 34}, {70, 22}, {90, 12}, 6);
    addCurve(right, {90, 12}, {90, 30}, {70, 42}, 6);
    p.fillOutlined(Polygon(std::move(left)), pink);
    p.fillOutlined(Polygon(std::move(right)), violet);
    for (const Vec2 b : {Vec2{10, 14}, Vec2{90, 14}})
        p.fillOutlined(Circle{b, 6}, pal::kGold);
    p.fillOutlined(Circle{{50, 58}, 26}, RadialGradient{{44, 50}, 30, Ramp(Rgba::hex(0xFFF4F8), Rgba::hex(0xD8C8D8))});
    p.fillOutlined(RoundedBox{{24, 34, 76, 44}, 4}, pal::kGold);
    for (const float x : {40.0f, 60.0f}) {
        p.fill(Polygon{{x, 50}, {x + 5, 56}, {x, 62}, {x - 5, 56}}, violet);
    }
    p.fill(intersect(Circle{{50, 64}, 14}, Box{{30, 66, 70, 90}}), pal::kInk);
    p.fill(Box{{40, 66, 60, 69}}, Rgba{1, 1, 1, 1});
    p.fill(Circle{{32, 66}, 4}, pink.withAlpha(0.6f));
    p.fill(Circle{{68, 66}, 4}, pink.withAlpha(0.6f));
}

void drawClock(Painter& p) {
    // A brass pocket watch that makes time rush.
    const Rgba brass = Rgba::hex(0xE8A84A);
    p.fillOutlined(RoundedBox{{43, 4, 57, 14}, 3}, brass.darken(0.2f));
    p.fillOutlined(Circle{{50, 16}, 4}, brass);
    const Circle rim{{50, 56}, 38};
    p.glow(rim, brass.withAlpha(0.4f), 8);
    p.fillOutlined(rim, RadialGradient{{40, 44}, 50, Ramp(brass.lighten(0.4f), brass.darken(0.3f))});
    p.fillOutlined(Circle{{50, 56}, 29}, Rgba::hex(0xFBF2DC));
    for (int i = 0; i < 12; ++i) {
        const Vec2 d = direction(static_cast<float>(i) * kPi / 6);
        // These marks are filled, not stroked, so their thickness has to come from the capsule's
        // own width.
        p.fill(Capsule{Vec2{50, 56} + d * 22, Vec2{50, 56} + d * 26, i % 3 == 0 ? 3.5f : 2.0f}, pal::kInk);
    }
    p.fill(Capsule{{50, 56}, {50, 36}, 3.5f}, pal::kInk);
    p.fill(Capsule{{50, 56}, {64, 62}, 3.5f}, pal::kDanger);
    p.fill(Circle{{50, 56}, 3.5f}, pal::kGoldDark);
}

void drawShield(Painter& p) {
    // A bubble of soul light: clear inside, a bright rim and a sheen.
    const Circle bubble{{60, 60}, 54};
    p.fill(bubble, RadialGradient{{60, 60}, 54, Ramp(pal::kSoulCyan.withAlpha(0.05f), pal::kSoulCyan.withAlpha(0.4f))});
    p.glow(Shell<Circle>{bubble, 5}, pal::kSoulGlow, 5);
    p.stroke(bubble, 5, pal::kSoulCyan.lighten(0.3f));
    // The last value gives the arc a thickness, which a fill needs. Starting at 1.1 pi and
    // sweeping 0.3 pi, the sheen lies at the upper left.
    p.fill(Arc{{60, 60}, 44, kPi * 1.1f, kPi * 0.3f, 6}, Rgba{1, 1, 1, 0.75f});
}

void drawPortal(Painter& p) {
    // A swirl of violet and soul light around a dark heart.
    const Vec2 c{60, 60};
    p.glow(Circle{c, 48}, pal::kSpecialSoul.withAlpha(0.5f), 10);
    p.fill(Circle{c, 48}, RadialGradient{c, 48,
                                         Ramp({Stop{0, Rgba::hex(0x08040F)}, Stop{0.55f, Rgba::hex(0x2A0E50)},
                                               Stop{1, Rgba::hex(0x8A4AE8)}})});
    // Radii repeat as 40, 31, 22, so arcs i and i + 3 share a circle. They start half a turn apart
    // and sweep 0.7 pi, which leaves gaps of 0.3 pi between them, and as one i is even and the
    // other odd, their colours differ.
    for (int i = 0; i < 6; ++i) {
        const float start = static_cast<float>(i) * kPi / 3;
        p.fill(Arc{c, 40 - static_cast<float>(i % 3) * 9, start, kPi * 0.7f, 4},
               i % 2 == 0 ? pal::kSoulCyan : Rgba::hex(0xE0A0FF));
    }
    p.outline(Circle{c, 48});
}

} // namespace art
