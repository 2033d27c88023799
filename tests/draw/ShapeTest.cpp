/*
 * Checks the signed distances of primitives, polygons and combined shapes, which are negative
 * inside, zero on the edge and positive outside. Known points go through one table, whose rows
 * hide the type of each shape behind a common function. The ellipse is also compared with a search
 * along its sampled outline, and two shapes have their bounding rectangles checked.
 */
#include "draw/Combinators.h"
#include "draw/Polygon.h"
#include "draw/Primitives.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using namespace draw;

constexpr float kPi = std::numbers::pi_v<float>;

// One row of the table: the distance function of a shape, the point to ask it about and the answer
// worked out by hand. The name appears only in the message of a failing row.
struct DistanceCase {
    const char* name;
    std::function<float(Vec2)> distance;
    Vec2 point;
    float expected;
};

// Copies the shape into the closure, so the function stays valid after the temporary shape in the
// table row is gone.
template <Shape S> std::function<float(Vec2)> of(S shape) {
    return [shape](Vec2 p) { return shape.distance(p); };
}

// Each corner lies 4/5 of pi, or 144 degrees, on from the last, so every edge skips a corner and
// the edges cross. The outline winds twice round the centre, which even-odd therefore counts as
// outside and non-zero as inside.
Polygon pentagram(FillRule rule) {
    std::vector<Vec2> points;
    for (int i = 0; i < 5; ++i) {
        points.push_back(direction(-kPi / 2 + static_cast<float>(i) * 4 * kPi / 5) * 10.0f);
    }
    return Polygon(points, rule);
}

TEST(Shape, SignedDistancesAtKnownPoints) {
    const Polygon ell{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    // An edge spans 144 degrees of the circle of radius 10, so its middle lies 10 * cos(72
    // degrees), about 3.09, from the centre. Only the sign differs between the two fill rules.
    const float starGap = 10.0f * std::cos(2 * kPi / 5);
    // The last number of a capsule or arc is its full width: the point (13, 4) is 5 from the
    // capsule's end at (10, 0), less half of 4, which gives 3. A shell likewise reaches half its
    // width to each side of the edge, so the centre of the circle is 10 - 2 = 8 away.
    const DistanceCase cases[] = {
        {"circle centre", of(Circle{{0, 0}, 10}), {0, 0}, -10},
        {"circle outside", of(Circle{{0, 0}, 10}), {13, 0}, 3},
        {"circle edge", of(Circle{{0, 0}, 10}), {6, 8}, 0},
        {"box inside", of(Box{{0, 0, 10, 20}}), {5, 10}, -5},
        {"box side", of(Box{{0, 0, 10, 20}}), {13, 10}, 3},
        {"box corner", of(Box{{0, 0, 10, 20}}), {13, 24}, 5},
        {"rounded box corner", of(RoundedBox{{0, 0, 20, 20}, 5}), {25, 25}, std::sqrt(200.0f) - 5},
        {"rounded box side", of(RoundedBox{{0, 0, 20, 20}, 5}), {10, -2}, 2},
        {"capsule middle", of(Capsule{{0, 0}, {10, 0}, 4}), {5, 0}, -2},
        {"capsule side", of(Capsule{{0, 0}, {10, 0}, 4}), {5, 5}, 3},
        {"capsule end", of(Capsule{{0, 0}, {10, 0}, 4}), {13, 4}, 3},
        {"ellipse centre", of(Ellipse{{0, 0}, {20, 10}}), {0, 0}, -10},
        {"ellipse long axis", of(Ellipse{{0, 0}, {20, 10}}), {25, 0}, 5},
        {"ellipse short axis", of(Ellipse{{0, 0}, {20, 10}}), {0, -14}, 4},
        {"arc on band", of(Arc{{0, 0}, 10, 0, kPi / 2, 2}), {10 * std::cos(kPi / 4), 10 * std::sin(kPi / 4)}, -1},
        {"arc beyond end", of(Arc{{0, 0}, 10, 0, kPi / 2, 2}), {-10, 0}, std::sqrt(200.0f) - 1},
        {"arc before start", of(Arc{{0, 0}, 10, 0, kPi / 2, 2}), {0, -10}, std::sqrt(200.0f) - 1},
        {"arc swept backwards", of(Arc{{0, 0}, 10, kPi / 2, -kPi / 2, 2}), {-10, 0}, std::sqrt(200.0f) - 1},
        {"concave polygon inside", of(ell), {5, 5}, -5},
        {"concave polygon notch", of(ell), {15, 15}, 5},
        {"concave polygon outside", of(ell), {25, 0}, 5},
        {"star centre, even-odd", of(pentagram(FillRule::EvenOdd)), {0, 0}, starGap},
        {"star centre, non-zero", of(pentagram(FillRule::NonZero)), {0, 0}, -starGap},
        {"crescent body", of(crescent({{0, 0}, 10}, {{10, 0}, 10})), {-5, 0}, -5},
        {"crescent bite", of(crescent({{0, 0}, 10}, {{10, 0}, 10})), {5, 0}, 5},
        {"union", of(unite(Circle{{0, 0}, 2}, Circle{{10, 0}, 2}, Circle{{20, 0}, 2})), {20, 0}, -2},
        {"intersection", of(intersect(Circle{{0, 0}, 10}, Box{{0, -20, 40, 20}})), {-3, 0}, 3},
        {"inflate", of(inflate(Box{{0, 0, 10, 10}}, 2)), {13, 13}, std::sqrt(18.0f) - 2},
        {"shell", of(shell(Circle{{0, 0}, 10}, 4)), {0, 0}, 8},
        {"rotate turns clockwise on screen", of(rotate(Box{{0, 0, 20, 2}}, kPi / 2, {0, 0})), {-1, 10}, -1},
        {"translate", of(translate(Circle{{0, 0}, 3}, {10, 5})), {10, 5}, -3},
    };
    for (const DistanceCase& c : cases) {
        EXPECT_NEAR(c.distance(c.point), c.expected, 1e-3f) << c.name;
    }
}

TEST(Shape, EllipseDistanceMatchesNearestSampledEdgePoint) {
    for (const Vec2 radii : {Vec2{40, 10}, Vec2{10, 40}, Vec2{25, 24}}) {
        const Ellipse ellipse{{3, -2}, radii};
        for (float y = -60; y <= 60; y += 7.3f) {
            for (float x = -60; x <= 60; x += 6.1f) {
                const Vec2 p{x, y};
                float nearest = 1e9f;
                // Samples lie at most 2 * pi * 40 / 6000, about 0.042, apart, so the nearest one
                // overstates the true distance by about 0.021 at worst, and by far less for points
                // well off the edge.
                for (int i = 0; i < 6000; ++i) {
                    const float t = 2 * kPi * static_cast<float>(i) / 6000;
                    const Vec2 edge{3 + radii.x * std::cos(t), -2 + radii.y * std::sin(t)};
                    nearest = std::min(nearest, length(p - edge));
                }
                // The search yields only a length; the ellipse equation supplies the sign, being
                // below 1 inside.
                const float rel = std::pow((x - 3) / radii.x, 2.0f) + std::pow((y + 2) / radii.y, 2.0f);
                const float expected = rel < 1 ? -nearest : nearest;
                // The assertion ends the test at the first wrong point instead of reporting the
                // whole grid.
                ASSERT_NEAR(ellipse.distance(p), expected, 0.02f)
                    << radii.x << "x" << radii.y << " at " << x << "," << y;
            }
        }
    }
}

// A quarter turn about the origin takes (x, y) to (-y, x), so the box from (0, 0) to (20, 2) comes
// to span -2 to 0 across and 0 to 20 down.
TEST(Shape, BoundsHoldTheShape) {
    const auto turned = rotate(Box{{0, 0, 20, 2}}, kPi / 2, {0, 0});
    const Rect b = turned.bounds();
    EXPECT_NEAR(b.left, -2, 1e-4f);
    EXPECT_NEAR(b.right, 0, 1e-4f);
    EXPECT_NEAR(b.top, 0, 1e-4f);
    EXPECT_NEAR(b.bottom, 20, 1e-4f);
    const Rect arc = Arc{{0, 0}, 10, 0, kPi, 2}.bounds();
    // Radius 10 plus half the width of 2 reaches 11. The comparisons are one-sided, so roomier
    // bounds pass but ones that cut the band off do not.
    EXPECT_LE(arc.left, -11);
    EXPECT_GE(arc.bottom, 11);
}

} // namespace
