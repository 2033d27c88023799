#include "scenes/art/CastSprites.h"

#include "draw/Polygon.h"

#include <numbers>
#include <vector>

namespace art {

using namespace draw;
namespace pal = draw::palette;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// count points along the quadratic curve from start to end bent towards control, end included.
void addCurve(std::vector<Vec2>& points, Vec2 start, Vec2 control, Vec2 end, int count) {
    for (int i = 1; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float u = 1 - t;
        points.push_back(start * (u * u) + control * (2 * u * t) + end * (t * t));
    }
}

/// The soul's silhouette, a round head and a flame of a tail curling up behind it, designed in a 100 x 100
/// box and placed at origin with the given scale: souls and the emblem on the coin.
auto soulSilhouette(Vec2 origin, float scale) {
    const auto at = [&](Vec2 p) { return origin + p * scale; };
    std::vector<Vec2> tail{at({34, 38})};
    addCurve(tail, at({34, 38}), at({72, 34}), at({90, 14}), 14);
    addCurve(tail, at({90, 14}), at({80, 62}), at({38, 72}), 14);
    return unite(Circle{at({42, 54}), 22 * scale}, inflate(Polygon(tail), 1.5f * scale));
}

} // namespace

void drawSoul(Painter& painter) {
    // The halo needs room beyond the silhouette: the soul sits 4 in and 10 down in its box.
    const Transform box = painter.transform();
    painter.setTransform({box.toPixels(Vec2{4, 10}), box.scale});
    const auto body = soulSilhouette({0, 0}, 1);
    painter.glow(body, pal::kSoulGlow, 22);
    painter.fillOutlined(body,
                         RadialGradient{{38, 52},
                                        50,
                                        Ramp({Stop{0, pal::kSoulCore}, Stop{0.25f, pal::kSoulCyan},
                                              Stop{0.6f, pal::kSoulTeal}, Stop{1, pal::kSoulTeal.darken(0.3f)}})});
    // The bright core, with a little light of its own.
    const Circle core{{38, 50}, 7};
    painter.glow(core, pal::kSoulCore.withAlpha(0.7f), 8);
    painter.fill(core, pal::kSoulCore);
    // Eyes, looking where it drifts.
    painter.fill(Ellipse{{30, 58}, {2.6f, 3.6f}}, pal::kInk);
    painter.fill(Ellipse{{42, 59}, {2.6f, 3.6f}}, pal::kInk);
    painter.setTransform(box);
}

void drawReaper(Painter& painter) {
    // The scythe behind him: a long handle and a blade sweeping left over the hood to its point.
    const Capsule handle{{84, 10}, {74, 100}, 5};
    painter.fillOutlined(handle,
                         LinearGradient{{78, 0}, {84, 0}, Ramp(pal::kBoneShade, pal::kBoneShade.darken(0.35f))});
    const auto blade = intersect(crescent({{50, 34}, 34}, {{44, 42}, 33}), Box{{4, 0, 86, 30}});
    painter.fillOutlined(blade,
                         LinearGradient{{50, 0}, {50, 14}, Ramp(pal::kSteel.lighten(0.5f), pal::kSteel.darken(0.15f))});

    // Robe and hood, one silhouette.
    const auto robe = unite(
        Circle{{50, 40}, 26},
        inflate(
            Polygon{{29, 50}, {71, 50}, {84, 110}, {70, 104}, {60, 112}, {48, 104}, {36, 112}, {26, 104}, {16, 110}},
            3));
    painter.fill(robe, LinearGradient{{0, 14}, {0, 112}, Ramp(pal::kRobe.lighten(0.12f), pal::kRobe.darken(0.1f))});
    // Folds down the robe.
    painter.stroke(Capsule{{42, 70}, {36, 104}, 0}, 2.5f, pal::kRobeShade);
    painter.stroke(Capsule{{58, 70}, {63, 102}, 0}, 2.5f, pal::kRobeShade);
    painter.outline(robe);

    // The dark inside of the hood, and the skull in it.
    painter.fill(Ellipse{{50, 44}, {18, 20}}, pal::kRobeShade);
    const auto skull = unite(Ellipse{{50, 43}, {12.5f, 13}}, RoundedBox{{42.5f, 47, 57.5f, 60}, 4});
    painter.fillOutlined(skull, RadialGradient{{46, 38}, 22, Ramp(pal::kBone, pal::kBoneShade)});
    for (const float x : {44.5f, 55.5f}) {
        painter.fill(Ellipse{{x, 44}, {4, 4.4f}}, pal::kInk);
        const Circle eye{{x, 44.5f}, 1.5f};
        painter.glow(eye, pal::kSoulCyan.withAlpha(0.8f), 3);
        painter.fill(eye, pal::kSoulCyan);
    }
    painter.fill(Polygon{{50, 49}, {48.3f, 52.5f}, {51.7f, 52.5f}}, pal::kInk);
    for (const float x : {46.5f, 50.0f, 53.5f}) {
        painter.fill(Capsule{{x, 55}, {x, 59}, 1.4f}, pal::kInk);
    }

    // A sleeve reaching out to a bony hand round the handle.
    const Capsule sleeve{{60, 66}, {72, 70}, 11};
    painter.fillOutlined(sleeve, pal::kRobe);
    const Circle hand{{77, 70}, 5.5f};
    painter.fillOutlined(hand, pal::kBone);
    painter.stroke(Arc{{77, 70}, 5.5f, kPi * 0.9f, kPi * 0.5f, 0}, 1.5f, pal::kBoneShade);
}

void drawCoin(Painter& painter) {
    const Circle face{{50, 50}, 40};
    painter.glow(face, pal::kGold.withAlpha(0.35f), 10);
    painter.fill(face,
                 RadialGradient{
                     {38, 36}, 58, Ramp({Stop{0, pal::kGoldLight}, Stop{0.45f, pal::kGold}, Stop{1, pal::kGoldDark}})});
    painter.stroke(Circle{{50, 50}, 31}, 3, pal::kGoldDark);
    // The engraved soul.
    painter.fill(soulSilhouette({27.4f, 30.3f}, 0.42f), pal::kGoldDark);
    painter.fill(Circle{{43.4f, 51.3f}, 3}, pal::kGoldLight);
    // Shine on the upper left.
    painter.stroke(Arc{{50, 50}, 35, kPi * 1.05f, kPi * 0.35f, 0}, 4, Rgba{1, 1, 1, 0.55f});
    painter.outline(face);
}

} // namespace art
