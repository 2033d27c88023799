/*
 * Checks a curve that runs through its keys, holds the end values outside them and follows Hermite
 * segments in between. Tangents of keys added by code come from the neighbouring slopes, while
 * keys handed to the constructor bring their own.
 */
#include "platform/Curve.h"

#include <gtest/gtest.h>

using engine::Curve;

namespace {

TEST(Curve, PassesThroughItsKeysAndClampsOutside) {
    Curve c;
    c.addKey(0, 1);
    c.addKey(50, 3);
    c.addKey(99, 6);
    for (const auto& [t, v] : {std::pair{0.f, 1.f}, {50.f, 3.f}, {99.f, 6.f}, {-10.f, 1.f}, {200.f, 6.f}})
        EXPECT_FLOAT_EQ(c.evaluate(t), v) << "at " << t;
}

TEST(Curve, SmoothTangentsAreTheMeanOfNeighbouringSlopes) {
    Curve c;
    c.addKey(0, 0);
    c.addKey(10, 10);
    c.addKey(20, 30);
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_FLOAT_EQ(c.keys()[0].outTangent, 1);   // end key: its segment's slope
    EXPECT_FLOAT_EQ(c.keys()[1].inTangent, 1.5f); // mean of 1 and 2
    EXPECT_FLOAT_EQ(c.keys()[2].inTangent, 2);
}

TEST(Curve, HermiteBetweenKeys) {
    Curve straight;
    straight.addKey(0, 0);
    straight.addKey(10, 20);
    EXPECT_FLOAT_EQ(straight.evaluate(2.5f), 5); // two keys: a straight line

    Curve bent;
    bent.addKey(0, 0);
    bent.addKey(10, 10);
    bent.addKey(20, 30);
    // h00*0 + h10*10*1 + h01*10 + h11*10*1.5 at t = 0.5
    EXPECT_FLOAT_EQ(bent.evaluate(5), 0.125f * 10 + 0.5f * 10 - 0.125f * 15);
}

TEST(Curve, KeysAddedByCodeLeaveTheScenesTangentsAlone) {
    Curve c({{0, 0, 5, 5}, {100, 10, -2, -2}});
    c.addKey(20, 1.5f);
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_FLOAT_EQ(c.keys()[0].outTangent, 5);
    EXPECT_FLOAT_EQ(c.keys()[2].inTangent, -2);
    // The new key sorts in between the two others; its slopes of 0.075 and 0.10625 average to
    // 0.090625.
    EXPECT_FLOAT_EQ(c.keys()[1].inTangent, (1.5f / 20 + 8.5f / 80) / 2) << "the new key is smooth";
}

// A second key at the same time is refused, and the first value stays.
TEST(Curve, KeyAtAnExistingTimeIsNotAdded) {
    Curve c;
    EXPECT_TRUE(c.addKey(1, 1));
    EXPECT_FALSE(c.addKey(1, 5));
    EXPECT_FLOAT_EQ(c.evaluate(1), 1);
}

} // namespace
