// The lane planner on its own: where it sends the finger for a few telling layouts.
#include "tools/sim/Steering.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using sim::Drifter;
using sim::DrifterKind;

// A reaper at x -5 in the middle of a lane from -4 to 4. Its reach of 0.6 is wider than its body
// of 0.4, so it can collect a thing from a little farther off than it can be hit.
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
    // 0.8 is the sum of the two half heights; the further 0.35 demands a margin beyond a bare
    // miss.
    EXPECT_GT(std::fabs(plan.targetY), 0.8f + 0.35f);
    EXPECT_FALSE(plan.hazardUnavoidable);
}

TEST(Steering, GivesUpASoulGuardedByAnObstacle) {
    const auto plan = sim::planSteering(lane(), {at(DrifterKind::Soul, 3, 2), at(DrifterKind::Obstacle, 3, 2)});
    // Both share one spot, so taking the soul would mean a hit; the plan has to stay more than 0.8
    // away from it.
    EXPECT_GT(std::fabs(plan.targetY - 2), 0.8f);
}

TEST(Steering, IgnoresWhatHasPassedOrIsFarAhead) {
    // The first is 2 units behind the reaper, past any contact. The second is 45 units ahead, over
    // 3 seconds away at a speed of 14. Both lie in the reaper's lane, so heeding either would move
    // the target off 0.
    const auto plan = sim::planSteering(lane(), {at(DrifterKind::Obstacle, -7, 0), at(DrifterKind::Obstacle, 40, 0)});
    EXPECT_FLOAT_EQ(plan.targetY, 0);
}

TEST(Steering, PrefersHealthWhenLowAndSoulsWhenFull) {
    // Fuel lies above and two souls below, so the sign of the target alone shows which side was
    // chosen.
    const std::vector<Drifter> split{at(DrifterKind::Fuel, 5, 3), at(DrifterKind::Soul, 5, -3),
                                     at(DrifterKind::Soul, 6, -3)};
    EXPECT_LT(sim::planSteering(lane(1.0f), split).targetY, 0);
    EXPECT_GT(sim::planSteering(lane(0.2f), split).targetY, 0);
}

TEST(Steering, CallsAWallOfObstaclesUnavoidable) {
    std::vector<Drifter> wall;
    // Obstacles 0.8 high every 0.5 leave no gap across the lane. The wall is 1.5 ahead, only 0.7
    // between edges, which the drift covers in about 0.05 s.
    for (float y = -4; y <= 4; y += 0.5f)
        wall.push_back(at(DrifterKind::Obstacle, -3.5f, y));
    EXPECT_TRUE(sim::planSteering(lane(), wall).hazardUnavoidable);
}

// The autopilot keeps one planner for every frame: nothing of one plan may leak into the next.
TEST(Steering, APlannerUsedAgainPlansAsAFreshOneDoes) {
    sim::SteeringPlanner planner;
    std::vector<Drifter> wall;
    for (float y = -4; y <= 4; y += 0.5f)
        wall.push_back(at(DrifterKind::Obstacle, -3.5f, y));
    // Differs from lane() in health, bounds and current target, so a value kept from another frame
    // is likely to show.
    sim::SteeringView narrow = lane(0.3f);
    narrow.minY = -1.5f;
    narrow.maxY = 2;
    narrow.currentTargetY = 1;
    // The order matters: the wall comes first to leave much behind, later frames hold fewer
    // drifters, and the last holds none that could overwrite what remains.
    const std::pair<sim::SteeringView, std::vector<Drifter>> frames[] = {
        {lane(), wall},
        {narrow, {at(DrifterKind::Fuel, 4, 1.5f), at(DrifterKind::Jester, 2, 1)}},
        {lane(), {at(DrifterKind::Soul, 5, -2.5f)}},
        {lane(), {}},
    };
    for (const auto& [view, drifters] : frames) {
        const sim::SteeringPlan again = planner.plan(view, drifters);
        const sim::SteeringPlan fresh = sim::planSteering(view, drifters);
        // Exact equality suits here, as both planners should do the same arithmetic on the same
        // input.
        EXPECT_EQ(again.targetY, fresh.targetY);
        EXPECT_EQ(again.hazardUnavoidable, fresh.hazardUnavoidable);
        EXPECT_EQ(again.collectiblesAhead, fresh.collectiblesAhead);
    }
}

} // namespace
