#pragma once
#include <vector>

namespace sim {

/// What a drifting object means to the autopilot.
enum class DrifterKind { Soul, SpecialSoul, Fuel, Obstacle, Jester, Clock };

/// One drifting object as the autopilot sees it: its kind, centre and half extents in world units.
struct Drifter {
    DrifterKind kind = DrifterKind::Soul;
    float x = 0, y = 0;
    float halfWidth = 0.5f, halfHeight = 0.5f;
};

/// The reaper and the lane it may use, in world units.
struct SteeringView {
    float reaperX = 0, reaperY = 0;
    /// Half extents of the body that hazards hurt.
    float bodyHalfWidth = 0.5f, bodyHalfHeight = 0.5f;
    /// Half extents of everything that collects (body and scythe).
    float reachHalfWidth = 0.8f, reachHalfHeight = 0.8f;
    /// Drift speed of every object, world units per second (positive: leftwards).
    float driftSpeed = 14;
    /// The band the reaper may use.
    float minY = -4, maxY = 4;
    /// Where the finger points now, so that the plan does not dither between equal lanes.
    float currentTargetY = 0;
    /// Health 0 to 1: the lower, the more a pickup is worth.
    float health = 1;
};

/// How a frame's plan came out.
struct SteeringPlan {
    float targetY = 0;
    /// A hazard will reach the body whatever lane is taken: time to spend a buff.
    bool hazardUnavoidable = false;
    /// Collectibles ahead within the planning horizon.
    int collectiblesAhead = 0;
};

struct Crossing;

/// How far ahead the unhindered autopilot judges drifting objects, in seconds.
inline constexpr float kFullLookAheadSeconds = 1.6f;

/// Chooses the height the finger should hold: the reaper follows a held finger at five times the gap
/// per second, so each lane is judged by where the reaper will actually be when each object passes.
/// It keeps its working lists from one plan to the next, as the autopilot plans every frame.
class SteeringPlanner {
public:
    /// Judges only objects that reach the reaper within lookAheadSeconds.
    explicit SteeringPlanner(float lookAheadSeconds = kFullLookAheadSeconds);
    ~SteeringPlanner();
    SteeringPlanner(const SteeringPlanner&) = delete;
    SteeringPlanner& operator=(const SteeringPlanner&) = delete;

    SteeringPlan plan(const SteeringView& view, const std::vector<Drifter>& drifters);

    /// Per lane: its height, its worth from collectibles, its cost from hazards, and the gap to the
    /// object being added.
    struct Lanes {
        std::vector<float> lane, score, hazardCost, gap;
    };

private:
    float lookAheadSeconds_;
    std::vector<Crossing> ahead_;
    Lanes lanes_;
};

/// One plan, with a planner of its own.
SteeringPlan planSteering(const SteeringView& view, const std::vector<Drifter>& drifters);

} // namespace sim
