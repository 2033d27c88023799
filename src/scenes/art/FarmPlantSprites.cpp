#include "scenes/art/FarmArt.h"
#include "scenes/art/RunArtKit.h"
#include "scenes/art/RunDrifterSprites.h"
#include "scenes/art/SpecialSoulLooks.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace art {

using namespace draw;
using namespace art::kit;
namespace pal = draw::palette;

namespace {

/// Where every stage stands: the middle of the bottom edge, a little above it for the mound.
constexpr Vec2 kFoot{80, 194};
constexpr Rgba kLeaf = kSproutGreen;
constexpr Rgba kStem = kLeaf.darken(0.3f);

Vec2 across(Vec2 v) {
    const float l = length(v);
    return l > 0 ? Vec2{-v.y / l, v.x / l} : Vec2{0, 0};
}

/// A stem from the foot to its tip, bent towards bend.
struct Stem {
    Vec2 bend;
    Vec2 tip;

    /// The point a fraction t of the way up.
    Vec2 at(float t) const {
        const float u = 1 - t;
        return kFoot * (u * u) + bend * (2 * u * t) + tip * (t * t);
    }
};

/// The stem's outline, tapering from footWidth to tipWidth.
Polygon stemShape(const Stem& stem, float footWidth, float tipWidth) {
    constexpr int kSteps = 14;
    std::vector<Vec2> left, right;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const Vec2 tangent = stem.at(std::min(1.0f, t + 0.05f)) - stem.at(std::max(0.0f, t - 0.05f));
        const Vec2 side = across(tangent) * ((footWidth + (tipWidth - footWidth) * t) * 0.5f);
        left.push_back(stem.at(t) + side);
        right.push_back(stem.at(t) - side);
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return Polygon(std::move(left));
}

void drawStem(Painter& p, const Stem& stem, float footWidth, float tipWidth, const Rgba& colour) {
    p.fillOutlined(stemShape(stem, footWidth, tipWidth),
                   LinearGradient{{kFoot.x - footWidth, 0},
                                  {kFoot.x + footWidth, 0},
                                  Ramp(colour.lighten(0.2f), colour.darken(0.2f))});
}

/// A pointed leaf from base to tip, width across its middle; curl bends it to one side.
Polygon leafShape(Vec2 base, Vec2 tip, float width, float curl = 0) {
    const Vec2 side = across(tip - base);
    const Vec2 mid = (base + tip) * 0.5f + side * (width * curl);
    std::vector<Vec2> points{base};
    addCurve(points, base, mid + side * width, tip, 9);
    addCurve(points, tip, mid - side * width, base, 9);
    points.pop_back();
    return Polygon(std::move(points));
}

void leaf(Painter& p, Vec2 base, Vec2 tip, float width, const Rgba& colour, float curl = 0) {
    p.fillOutlined(leafShape(base, tip, width, curl),
                   LinearGradient{base, tip, Ramp(colour.darken(0.2f), colour.lighten(0.18f))});
    p.stroke(Capsule{base, base + (tip - base) * 0.7f, 0}, 1.4f, colour.darken(0.45f));
}

/// A shield-shaped plate from base (its point) to tip (its broad end): the armored kind's leaves and petals.
Polygon plateShape(Vec2 base, Vec2 tip, float width) {
    const Vec2 up = tip - base;
    const Vec2 side = across(up) * (width * 0.5f);
    std::vector<Vec2> points{base};
    addCurve(points, base, base + up * 0.45f + side * 1.25f, tip + side * 0.9f, 7);
    addCurve(points, tip + side * 0.9f, tip + up * 0.12f, tip - side * 0.9f, 5);
    addCurve(points, tip - side * 0.9f, base + up * 0.45f - side * 1.25f, base, 7);
    points.pop_back();
    return Polygon(std::move(points));
}

void plate(Painter& p, Vec2 base, Vec2 tip, float width, const Rgba& colour) {
    const Polygon shape = plateShape(base, tip, width);
    p.fillOutlined(shape, LinearGradient{base, tip, Ramp(colour.darken(0.25f), colour.lighten(0.2f))});
    p.stroke(Capsule{base + (tip - base) * 0.15f, base + (tip - base) * 0.85f, 0}, 2,
             souls::kArmoredSteel.withAlpha(0.8f));
}

/// A gold coin of radius r: the money kind's leaves, petals and fruit.
void coin(Painter& p, Vec2 c, float r) {
    p.fillOutlined(Circle{c, r},
                   RadialGradient{c - Vec2{r, r} * 0.35f, r * 1.5f, Ramp(pal::kGoldLight, pal::kGoldDark)});
    p.stroke(Circle{c, r * 0.62f}, std::max(1.2f, r * 0.14f), pal::kGoldDark.withAlpha(0.8f));
}

/// A curl of tendril springing from at, bowing out and winding round a centre radius beside it.
void tendril(Painter& p, Vec2 at, Vec2 centre, float radius, float start, float sweep, const Rgba& colour) {
    const Vec2 end = centre + direction(start) * radius;
    std::vector<Vec2> reach{at};
    addCurve(reach, at, (at + end) * 0.5f + Vec2{0, 10}, end, 8);
    for (std::size_t i = 1; i < reach.size(); ++i)
        p.fill(Capsule{reach[i - 1], reach[i], 2.4f}, colour);
    p.fill(Arc{centre, radius, start, sweep, 2.4f}, colour);
    p.fill(Arc{centre, radius * 0.5f, start + sweep, kPi * 0.9f * (sweep > 0 ? 1 : -1), 2}, colour);
}

void mound(Painter& p) {
    p.fillOutlined(Ellipse{{80, 194}, {28, 6}},
                   vertical(188, 200, kGraveEarth.lighten(0.15f), kGraveEarth.darken(0.2f)));
    for (int i = 0; i < 5; ++i)
        p.fill(Circle{{62 + scatter(i, 61) * 36, 192 + scatter(i, 62) * 4}, 1.2f}, kGraveEarth.lighten(0.35f));
}

/// The halo of a ripe plant round its bloom, with motes of its colour drifting in it.
void ripeHalo(Painter& p, Vec2 centre, const Rgba& colour, int salt) {
    p.fill(Circle{centre, 70},
           RadialGradient{centre, 70,
                          Ramp({Stop{0, colour.withAlpha(0.55f)}, Stop{0.5f, colour.withAlpha(0.22f)},
                                Stop{1, colour.withAlpha(0)}})});
    for (int i = 0; i < 10; ++i) {
        const Vec2 at = centre + direction(scatter(i, salt) * 2 * kPi) * (40 + scatter(i, salt + 1) * 26);
        p.fill(Circle{at, 1.2f + scatter(i, salt + 2) * 1.6f}, colour.lighten(0.6f).withAlpha(0.9f));
    }
}

/// The run's own soul of the kind, drawn small with its head at centre: the fruit of a ripe plant.
void soulIn(Painter& p, void (*soul)(Painter&), Vec2 centre) {
    constexpr float kSize = 0.74f;
    constexpr Vec2 kHead{44, 58}; // the head of a soul in its own 100 x 100 box
    const Transform box = p.transform();
    p.setTransform({box.toPixels(centre - kHead * kSize), box.scale * kSize});
    soul(p);
    p.setTransform(box);
}

/// A closed bud's little light, stronger as the plant grows.
void budGlow(Painter& p, Vec2 centre, float radius, const Rgba& colour) {
    p.fill(Circle{centre, radius}, RadialGradient{centre, radius, Ramp(colour.withAlpha(0.4f), colour.withAlpha(0))});
}

// The bloom of each kind, centred on its stem's tip.
constexpr Vec2 kBloom{80, 70};

/// Draws a stage shrunk to size about its foot: the buds are drawn at the ripe plants' size, and kept a
/// step shorter so that each stage stands visibly taller than the one before.
void smaller(Painter& p, float size, void (*stage)(Painter&)) {
    const Transform box = p.transform();
    const Vec2 foot{kPlantWidth * 0.5f, kPlantHeight};
    p.setTransform({box.toPixels(foot * (1 - size)), box.scale * size});
    stage(p);
    p.setTransform(box);
}

constexpr float kBudSize = 0.86f;

void swindlerBud(Painter& p) {
    const Rgba dusk = pal::kSpecialSoul.darken(0.45f);
    const Stem stem{{112, 130}, {76, 66}};
    tendril(p, stem.at(0.35f), {42, 132}, 9, 0, kPi * 1.5f, pal::kSpecialSoul);
    tendril(p, stem.at(0.7f), {126, 84}, 8, kPi, -kPi * 1.5f, pal::kSpecialSoul);
    drawStem(p, stem, 10, 6, souls::kSwindlerHat.lighten(0.2f));
    leaf(p, stem.at(0.2f), {40, 168}, 16, dusk, 0.5f);
    leaf(p, stem.at(0.25f), {136, 156}, 16, dusk, -0.5f);
    leaf(p, stem.at(0.55f), {52, 108}, 14, dusk, 0.5f);
    // A tall bud, shut tight, banded red at its foot like the swindler's hat, on a dark brim of sepals.
    const Vec2 top{80, 18};
    std::vector<Vec2> outline{stem.tip};
    addCurve(outline, stem.tip, {54, 52}, top, 10);
    addCurve(outline, top, {102, 50}, stem.tip, 10);
    const Polygon bud(std::move(outline));
    budGlow(p, {78, 44}, 44, pal::kSpecialSoul);
    p.fillOutlined(
        bud, LinearGradient{{64, 0}, {94, 0}, Ramp(pal::kSpecialSoul.lighten(0.3f), pal::kSpecialSoul.darken(0.3f))});
    p.stroke(Capsule{{80, 24}, {77, 60}, 0}, 1.5f, pal::kSpecialSoul.darken(0.4f));
    p.fill(intersect(bud, Box{{50, 52, 110, 58}}), pal::kDanger);
    leaf(p, stem.tip, {52, 62}, 10, souls::kSwindlerHat, 0.3f);
    leaf(p, stem.tip, {102, 60}, 10, souls::kSwindlerHat, -0.3f);
    mound(p);
}

void armoredBud(Painter& p) {
    const Rgba stemColour = souls::kArmoredBody.darken(0.4f);
    const Stem stem{{80, 130}, {80, 70}};
    drawStem(p, stem, 12, 9, stemColour);
    for (const float t : {0.2f, 0.42f, 0.64f, 0.86f}) {
        const Vec2 at = stem.at(t);
        p.fillOutlined(RoundedBox{{at.x - 8, at.y - 2.5f, at.x + 8, at.y + 2.5f}, 2}, pal::kSteel);
    }
    plate(p, stem.at(0.22f), {38, 146}, 24, souls::kArmoredBody);
    plate(p, stem.at(0.3f), {122, 140}, 24, souls::kArmoredBody);
    plate(p, stem.at(0.62f), {48, 106}, 20, souls::kArmoredBody);
    // A bud shut like a knight's helm: a visor slit, a ridge, and a red plume.
    const Vec2 c{80, 46};
    p.fillOutlined(Polygon{{80, 24}, {66, 4}, {90, 12}, {96, 26}}, pal::kDanger);
    budGlow(p, c, 42, souls::kArmoredSteel);
    p.fillOutlined(Ellipse{c, {18, 24}},
                   LinearGradient{{66, 24}, {92, 70}, Ramp(pal::kSteel.lighten(0.4f), pal::kSteel.darken(0.35f))});
    p.fill(RoundedBox{{64, 44, 96, 49}, 2}, pal::kInk);
    p.stroke(Capsule{{80, 25}, {80, 42}, 0}, 2, pal::kSteel.darken(0.45f));
    plate(p, stem.tip, {62, 58}, 12, souls::kArmoredBody);
    plate(p, stem.tip, {98, 58}, 12, souls::kArmoredBody);
    mound(p);
}

void moneyBud(Painter& p) {
    const Rgba stemColour = mix(kStem, pal::kGoldDark, 0.45f);
    const Stem stem{{70, 130}, {80, 68}};
    drawStem(p, stem, 10, 7, stemColour);
    // Round coin leaves, each on its own short stalk.
    const struct {
        float t;
        Vec2 at;
        float r;
    } leaves[] = {{0.2f, {44, 160}, 13}, {0.34f, {118, 146}, 13}, {0.55f, {48, 116}, 11}, {0.7f, {112, 100}, 10}};
    for (const auto& l : leaves) {
        p.stroke(Capsule{stem.at(l.t), l.at, 0}, 2.5f, stemColour);
        coin(p, l.at, l.r);
    }
    // A round gold bud with a coin's ring engraved on it and a glint.
    const Vec2 c{80, 48};
    budGlow(p, c, 44, pal::kGold);
    p.fillOutlined(Circle{c, 18}, RadialGradient{c - Vec2{6, 6}, 26, Ramp(pal::kGoldLight, pal::kGoldDark)});
    p.stroke(Circle{c, 11}, 2.2f, pal::kGoldDark);
    leaf(p, stem.tip, {60, 60}, 10, stemColour, 0.3f);
    leaf(p, stem.tip, {100, 60}, 10, stemColour, -0.3f);
    p.fill(star4({94, 32}, 9, 2.2f), Rgba{1, 1, 1, 0.95f});
    mound(p);
}

} // namespace

void drawSeedling(Painter& p) {
    const Stem stem{{84, 176}, {80, 148}};
    drawStem(p, stem, 7, 5, kStem);
    leaf(p, stem.tip + Vec2{-1, 3}, {44, 132}, 20, kLeaf, 0.25f);
    leaf(p, stem.tip + Vec2{1, 3}, {118, 138}, 18, kLeaf, -0.25f);
    // The planted soul, a speck of light not yet showing its kind.
    const Circle speck{stem.tip + Vec2{0, -5}, 4.5f};
    p.glow(speck, pal::kSoulGlow, 10);
    p.fill(speck, pal::kSoulCore);
    mound(p);
}

void drawSprout(Painter& p) {
    const Stem stem{{66, 150}, {82, 92}};
    drawStem(p, stem, 9, 6, kStem);
    leaf(p, stem.at(0.28f), {36, 150}, 20, kLeaf, 0.2f);
    leaf(p, stem.at(0.3f), {124, 148}, 20, kLeaf, -0.2f);
    leaf(p, stem.at(0.62f), {46, 108}, 16, kLeaf, 0.2f);
    leaf(p, stem.at(0.64f), {114, 116}, 16, kLeaf, -0.2f);
    const Vec2 bud = stem.tip + Vec2{0, -12};
    budGlow(p, bud, 30, pal::kSoulTeal);
    p.fillOutlined(Ellipse{bud, {10, 15}},
                   RadialGradient{bud + Vec2{-3, -5}, 18, Ramp(pal::kSoulCore, pal::kSoulTeal)});
    leaf(p, stem.tip, stem.tip + Vec2{-12, -12}, 9, kLeaf);
    leaf(p, stem.tip, stem.tip + Vec2{12, -12}, 9, kLeaf);
    mound(p);
}

void drawSwindlerBud(Painter& p) { smaller(p, kBudSize, swindlerBud); }
void drawArmoredBud(Painter& p) { smaller(p, kBudSize, armoredBud); }
void drawMoneyBud(Painter& p) { smaller(p, kBudSize, moneyBud); }

void drawSwindlerRipe(Painter& p) {
    const Rgba dusk = pal::kSpecialSoul.darken(0.45f);
    const Stem stem{{110, 140}, kBloom + Vec2{0, 14}};
    ripeHalo(p, kBloom, pal::kSpecialSoul, 63);
    tendril(p, stem.at(0.3f), {40, 140}, 9, 0, kPi * 1.5f, pal::kSpecialSoul);
    tendril(p, stem.at(0.62f), {130, 110}, 8, kPi, -kPi * 1.5f, pal::kSpecialSoul);
    drawStem(p, stem, 11, 7, souls::kSwindlerHat.lighten(0.2f));
    leaf(p, stem.at(0.2f), {38, 172}, 16, dusk, 0.5f);
    leaf(p, stem.at(0.25f), {138, 162}, 16, dusk, -0.5f);
    leaf(p, stem.at(0.5f), {48, 124}, 14, dusk, 0.5f);
    // An open lily of pointed violet petals round a dark throat, the swindler in its heart.
    const auto petal = [&](float angle, float reach) {
        const Vec2 tip = kBloom + direction(angle) * reach;
        p.fillOutlined(leafShape(kBloom, tip, 26, 0.15f),
                       LinearGradient{kBloom, tip, Ramp(souls::kSwindlerCore, pal::kSpecialSoul.darken(0.15f))});
        p.stroke(Capsule{kBloom + direction(angle) * 16, tip - direction(angle) * 8, 0}, 1.5f,
                 pal::kSpecialSoul.darken(0.3f));
    };
    for (const float a : {-0.95f, -0.65f, -0.35f, -0.05f})
        petal(a * kPi, 62);
    for (const float a : {0.12f, 0.88f})
        petal(a * kPi, 56);
    p.fillOutlined(Circle{kBloom, 20}, souls::kSwindlerHat);
    p.stroke(Circle{kBloom, 14}, 4, pal::kDanger);
    soulIn(p, drawSwindlerSoul, kBloom + Vec2{-4, -8});
    // The lip of the bloom in front, low enough to leave the swindler's grin showing.
    for (const float a : {0.22f, 0.78f}) {
        const Vec2 base = kBloom + Vec2{0, 16};
        const Vec2 tip = base + direction(a * kPi) * 34;
        p.fillOutlined(leafShape(base, tip, 20),
                       LinearGradient{base, tip, Ramp(souls::kSwindlerCore, pal::kSpecialSoul)});
    }
    p.fill(star4({128, 26}, 10, 2.5f), souls::kSwindlerCore);
    p.fill(star4({30, 44}, 7, 2), souls::kSwindlerCore);
    mound(p);
}

void drawArmoredRipe(Painter& p) {
    const Stem stem{{80, 140}, kBloom + Vec2{0, 16}};
    ripeHalo(p, kBloom, souls::kArmoredSteel, 65);
    drawStem(p, stem, 13, 10, souls::kArmoredBody.darken(0.4f));
    for (const float t : {0.2f, 0.42f, 0.64f}) {
        const Vec2 at = stem.at(t);
        p.fillOutlined(RoundedBox{{at.x - 9, at.y - 2.5f, at.x + 9, at.y + 2.5f}, 2}, pal::kSteel);
    }
    plate(p, stem.at(0.2f), {36, 160}, 26, souls::kArmoredBody);
    plate(p, stem.at(0.28f), {124, 152}, 26, souls::kArmoredBody);
    // A crown of steel plates opened round the armored soul.
    for (int i = 0; i < 7; ++i) {
        const float angle = kPi * (-1.05f + 0.183f * static_cast<float>(i));
        plate(p, kBloom + direction(angle) * 10, kBloom + direction(angle) * 56, 28, souls::kArmoredBody.lighten(0.1f));
    }
    p.fillOutlined(Circle{kBloom, 22},
                   RadialGradient{kBloom, 22, Ramp(pal::kSteel.darken(0.5f), pal::kSteel.darken(0.2f))});
    soulIn(p, drawArmoredSoul, kBloom + Vec2{-2, -10});
    for (const float a : {0.2f, 0.8f}) {
        const Vec2 base = kBloom + Vec2{0, 18};
        plate(p, base, base + direction(a * kPi) * 32, 22, souls::kArmoredBody);
    }
    p.fill(star4({130, 30}, 10, 2.5f), Rgba{1, 1, 1, 0.95f});
    mound(p);
}

void drawMoneyRipe(Painter& p) {
    const Rgba stemColour = mix(kStem, pal::kGoldDark, 0.45f);
    const Stem stem{{68, 140}, kBloom + Vec2{0, 16}};
    ripeHalo(p, kBloom, pal::kGold, 67);
    drawStem(p, stem, 11, 8, stemColour);
    for (const auto& [t, at, r] : {std::tuple{0.2f, Vec2{42, 166}, 13.0f}, {0.32f, Vec2{120, 154}, 13.0f}}) {
        p.stroke(Capsule{stem.at(t), at, 0}, 2.5f, stemColour);
        coin(p, at, r);
    }
    // Coins hanging on threads under the bloom, ripe to be picked.
    for (const auto& [x, y] : {std::pair{46.0f, 128.0f}, {114.0f, 122.0f}}) {
        p.stroke(Capsule{{x + (80 - x) * 0.4f, 92}, {x, y - 10}, 0}, 1.5f, pal::kGoldLight);
        coin(p, {x, y}, 10);
    }
    // A rose of coin petals, open round the money soul.
    for (int i = 0; i < 7; ++i) {
        const float angle = kPi * (-1.08f + 0.193f * static_cast<float>(i));
        coin(p, kBloom + direction(angle) * 40, 17);
    }
    p.fillOutlined(Circle{kBloom, 26}, RadialGradient{kBloom, 26, Ramp(pal::kGoldDark.darken(0.4f), pal::kGoldDark)});
    soulIn(p, drawMoneySoul, kBloom + Vec2{-4, -10});
    for (const float a : {0.22f, 0.5f, 0.78f})
        coin(p, kBloom + Vec2{0, 12} + direction(a * kPi) * 22, 12);
    p.fill(star4({132, 30}, 10, 2.5f), Rgba{1, 1, 1, 0.95f});
    p.fill(star4({26, 52}, 7, 2), Rgba{1, 1, 1, 0.9f});
    mound(p);
}

} // namespace art
