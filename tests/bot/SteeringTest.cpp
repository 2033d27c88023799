// The lane planner on its own: where it sends the finger for a few telling layouts.
#include "tools/sim/Steering.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using sim::Drifter;
using sim::DrifterKind;

sim::SteeringView lane(float health = 1) {
    sim::SteeringView v;
    v.reaperX = -5;
    v.reaperY = 0;
    v.bodyHalfWidth = v.bodyHalfHeight = 0.4f;
    v.reachHalfWidth = v.reachHalfHeight = 0.6f;
    v.driftSpeed = 14;
    v.minY = -4;
    v.maxY = 4;
    v.health = health;
    return v;
}

Drifter at(DrifterKind kind, float x, float y) { return {kind, x, y, 0.4f, 0.4f}; }

TEST(Steering, GoesForASoulAhead) {
    const auto plan = sim::planSteering(lane(), {at(DrifterKind::Soul, 5, 2.5f)});
    EXPECT_NEAR(plan.targetY, 2.5f, 0.3f);
    EXPECT_EQ(plan.collectiblesAhead, 1);
}

TEST(Steering, LeavesTheLaneOfAnObstacleAhead) {
    const auto plan = sim::planSteering(lane(), {at(DrifterKind::Obstacle, 3, 0)});
    EXPECT_GT(std::fabs(plan.targetY), 0.8f + 0.35f);
    EXPECT_FALSE(plan.hazardUnavoidable);
}

TEST(Steering, GivesUpASoulGuardedByAnObstacle) {
    const auto plan = sim::planSteering(lane(), {at(DrifterKind::Soul, 3, 2), at(DrifterKind::Obstacle, 3, 2)});
    EXPECT_GT(std::fabs(plan.targetY - 2), 0.8f);
}

TEST(Steering, IgnoresWhatHasPassedOrIsFarAhead) {
    const auto plan = sim::planSteering(lane(), {at(DrifterKind::Obstacle, -7, 0), at(DrifterKind::Obstacle, 40, 0)});
    EXPECT_FLOAT_EQ(plan.targetY, 0);
}

TEST(Steering, PrefersHealthWhenLowAndSoulsWhenFull) {
    const std::vector<Drifter> split{at(DrifterKind::Fuel, 5, 3), at(DrifterKind::Soul, 5, -3), at(DrifterKind::Soul, 6, -3)};
    EXPECT_LT(sim::planSteering(lane(1.0f), split).targetY, 0);
    EXPECT_GT(sim::planSteering(lane(0.2f), split).targetY, 0);
}

TEST(Steering, CallsAWallOfObstaclesUnavoidable) {
    std::vector<Drifter> wall;
    for (float y = -4; y <= 4; y += 0.5f) wall.push_back(at(DrifterKind::Obstacle, -3.5f, y));
    EXPECT_TRUE(sim::planSteering(lane(), wall).hazardUnavoidable);
}

} // namespace
