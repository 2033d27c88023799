/*
 * Holds the engine's own bounds and quick separation test for unrotated boxes and circles to
 * Box2D's answers. The helpers build one shape twice, as an UprightShape and as a Box2D shape,
 * from the same centre and half size. Bounds must match exactly, while the separation test may err
 * in one direction: it can leave a separate pair undecided, but must not call a touching pair
 * apart.
 */
#include "platform/UprightShape.h"

#include <bit>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

using namespace engine;

namespace {

// The angle is 0 throughout, since an upright shape has no rotation to carry.
b2Transform at(b2Vec2 centre) {
    b2Transform xf;
    xf.Set(centre, 0);
    return xf;
}

b2PolygonShape box(b2Vec2 half) {
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y);
    return shape;
}

b2CircleShape circle(float radius) {
    b2CircleShape shape;
    shape.m_radius = radius;
    return shape;
}

// A circle uses half.x as its radius on both axes and ignores half.y, and has no skin. A box takes
// its skin radius from the Box2D shape itself, so the two cannot drift apart.
UprightShape upright(bool isCircle, b2Vec2 centre, b2Vec2 half) {
    if (isCircle) return {centre, {half.x, half.x}, 0};
    return {centre, half, box(half).m_radius};
}

/// Box2D's own bounds of the shape, to hold ours to.
b2AABB box2dBounds(bool isCircle, b2Vec2 centre, b2Vec2 half) {
    b2AABB out;
    if (isCircle)
        circle(half.x).ComputeAABB(&out, at(centre), 0);
    else
        box(half).ComputeAABB(&out, at(centre), 0);
    return out;
}

// Box2D's mixed routine wants the polygon first, so a circle in place A is passed second. Swapping
// is harmless here because only the presence of contact points is read, not their direction.
bool box2dTouch(bool circleA, b2Vec2 centreA, b2Vec2 halfA, bool circleB, b2Vec2 centreB, b2Vec2 halfB) {
    b2Manifold m;
    const b2PolygonShape boxA = box(halfA), boxB = box(halfB);
    const b2CircleShape roundA = circle(halfA.x), roundB = circle(halfB.x);
    if (circleA && circleB)
        b2CollideCircles(&m, &roundA, at(centreA), &roundB, at(centreB));
    else if (circleB)
        b2CollidePolygonAndCircle(&m, &boxA, at(centreA), &roundB, at(centreB));
    else if (circleA)
        b2CollidePolygonAndCircle(&m, &boxB, at(centreB), &roundA, at(centreA));
    else
        b2CollidePolygons(&m, &boxA, at(centreA), &boxB, at(centreB));
    return m.pointCount > 0;
}

struct BoundsCase {
    bool isCircle;
    b2Vec2 centre;
    b2Vec2 half;
};

TEST(UprightShape, BoundsAreBox2DsBitForBit) {
    const BoundsCase cases[] = {
        {false, {0, 0}, {0.5f, 0.5f}},
        {false, {-3.7f, 12.1f}, {0.0001f, 4.3f}},
        {false, {-0.0f, -0.0f}, {1e-4f, 1e-4f}},
        {false, {1234.567f, -89.01f}, {0.3f, 0.07f}},
        {true, {0, 0}, {0.5f, 0}},
        {true, {-0.0f, 7.25f}, {0.35f, 0}},
        {true, {-17.3f, -0.1f}, {1e-4f, 0}},
        {true, {9876.5f, 3.3f}, {2.5f, 0}},
    };
    for (const BoundsCase& c : cases) {
        const b2AABB ours = boundsOf(upright(c.isCircle, c.centre, c.half));
        const b2AABB theirs = box2dBounds(c.isCircle, c.centre, c.half);
        const float got[] = {ours.lowerBound.x, ours.lowerBound.y, ours.upperBound.x, ours.upperBound.y};
        const float want[] = {theirs.lowerBound.x, theirs.lowerBound.y, theirs.upperBound.x, theirs.upperBound.y};
        // Bits are compared because == calls 0.0f and -0.0f equal, and some cases sit at negative
        // zero.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(std::bit_cast<uint32_t>(got[i]), std::bit_cast<uint32_t>(want[i]))
                << (c.isCircle ? "circle" : "box") << " at " << c.centre.x << "," << c.centre.y << ", bound " << i;
    }
}

// Shapes placed about where they begin to touch, along x or y, in every pairing and far from the
// origin too: a pair called clearly apart is one that Box2D does not find touching.
TEST(UprightShape, ClearlyApartNeverHidesATouch) {
    // The fixed seed repeats the same pairs on each run, so a pair number in a failure can be
    // traced again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    // How far a shape extends from its centre along an axis: a box reaches past its half size by
    // Box2D's polygon radius, a circle does not.
    auto reach = [](bool isCircle, float half) { return isCircle ? half : half + b2_polygonRadius; };
    for (int i = 0; i < 40000; ++i) {
        // Eight successive values of i give the four pairings along x and then along y. Near and
        // far origins alternate by threes, so 24 values cover each combination.
        const bool circleA = i % 4 < 2, circleB = i % 2 == 0, alongX = i % 8 < 4;
        const float origin = (i % 3 == 0 ? 500 : 5) * (unit(random) - 0.5f);
        const float ax = 0.05f + unit(random), bx = 0.05f + unit(random);
        const b2Vec2 halfA(ax, circleA ? ax : 0.05f + unit(random)), halfB(bx, circleB ? bx : 0.05f + unit(random));
        const b2Vec2 centreA(origin, -0.5f * origin);
        const float edge = alongX ? reach(circleA, halfA.x) + reach(circleB, halfB.x)
                                  : reach(circleA, halfA.y) + reach(circleB, halfB.y);
        // Lands within 0.1 either side of the touching distance, where a wrong answer is
        // likeliest, with up to 0.25 of sideways offset.
        const float slide = edge + 0.2f * (unit(random) - 0.5f), across = 0.5f * (unit(random) - 0.5f);
        const b2Vec2 centreB =
            alongX ? b2Vec2(centreA.x + slide, centreA.y + across) : b2Vec2(centreA.x + across, centreA.y - slide);
        // Pairs not called apart are skipped: that answer makes no promise either way.
        if (!clearlyApart(upright(circleA, centreA, halfA), upright(circleB, centreB, halfB))) continue;
        EXPECT_FALSE(box2dTouch(circleA, centreA, halfA, circleB, centreB, halfB))
            << "pair " << i << ": " << centreA.x << "," << centreA.y << " and " << centreB.x << "," << centreB.y;
    }
}

// Two such boxes with skins of 0.01 meet at 0.5 + 0.5 + 0.02 = 1.02. At 1.1 the gap of 0.08 must
// be enough to call; at 1.0201 the gap of 0.0001 must not be, which leaves room for rounding.
TEST(UprightShape, ShapesFarApartAreCalledSoAndNearOnesAreLeftToBox2D) {
    const UprightShape a = upright(false, {0, 0}, {0.5f, 0.5f});
    EXPECT_TRUE(clearlyApart(a, upright(true, {2, 0}, {0.5f, 0})));
    EXPECT_TRUE(clearlyApart(a, upright(false, {0, -1.1f}, {0.5f, 0.5f})));
    EXPECT_FALSE(clearlyApart(a, upright(true, {1.0f, 0}, {0.5f, 0}))) << "touching";
    EXPECT_FALSE(clearlyApart(a, upright(false, {1.015f, 0}, {0.5f, 0.5f}))) << "only their skins overlap";
    EXPECT_FALSE(clearlyApart(a, upright(false, {1.0201f, 0}, {0.5f, 0.5f}))) << "too close to call";
}

} // namespace
