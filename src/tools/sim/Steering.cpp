#include "tools/sim/Steering.h"

#include "run/Zize.h"

#include <algorithm>
#include <cmath>

namespace sim {

/// One object that passes the reaper within the horizon, with everything about it that does not
/// depend on the lane worked out once per plan instead of once per lane.
struct Crossing {
    const Drifter* drifter;
    bool hazard;
    /// When its extent starts to overlap the reaper's.
    float enter;
    /// What is left of the reaper's distance to the lane at the three moments the gap is checked:
    /// the reaper closes in on the finger exponentially, at the steering gain.
    float remaining[3];
    /// The reaper's half height that counts: the body for hazards, the reach for collectibles.
    float halfHeight;
    /// A collectible's worth, less the further ahead it is.
    float value;
};

namespace {

constexpr float kLaneStep = 0.2f;
/// Clearance kept from hazards on top of the touching distance.
constexpr float kSafetyMargin = 0.35f;
/// A little reluctance to move the finger, so equal lanes do not make it dither.
constexpr float kMoveCost = 0.03f;
/// An obstacle this close in time that the best lane still meets cannot be dodged any more.
constexpr float kUnavoidableSeconds = 0.5f;

float hazardWeight(DrifterKind kind) {
    switch (kind) {
    case DrifterKind::Obstacle:
        return 100;
    case DrifterKind::Jester:
        return 6;
    case DrifterKind::Clock:
        return 3;
    default:
        return 0;
    }
}

float collectibleValue(DrifterKind kind, float health) {
    switch (kind) {
    case DrifterKind::Soul:
        return 1;
    case DrifterKind::SpecialSoul:
        return 3;
    case DrifterKind::Fuel:
        return 1 + 8 * std::max(0.0f, 1 - health);
    default:
        return 0;
    }
}

bool isHazard(DrifterKind kind) { return hazardWeight(kind) > 0; }

struct Passage {
    float enter = 0, exit = 0;
};

/// When the object's horizontal extent overlaps the reaper's, if within the horizon.
bool passage(const SteeringView& v, const Drifter& d, float halfWidth, float horizon, Passage& out) {
    const float speed = std::max(1.0f, v.driftSpeed);
    const float dx = d.x - v.reaperX;
    out.enter = std::max(0.0f, (dx - d.halfWidth - halfWidth) / speed);
    out.exit = (dx + d.halfWidth + halfWidth) / speed;
    return out.exit >= 0 && out.enter <= horizon;
}

Crossing crossingOf(const SteeringView& v, const Drifter& d, bool hazard, const Passage& p) {
    Crossing c{&d, hazard, p.enter, {}, hazard ? v.bodyHalfHeight : v.reachHalfHeight, 0};
    const float moments[3] = {p.enter, 0.5f * (p.enter + p.exit), std::max(p.enter, p.exit)};
    for (int i = 0; i < 3; ++i)
        c.remaining[i] = std::exp(-Zize::steeringGain * moments[i]);
    if (!hazard) c.value = collectibleValue(d.kind, v.health) / (1 + 0.5f * p.enter);
    return c;
}

/// The objects of this frame that any lane could meet within the horizon, in the order they were given.
void crossings(const SteeringView& v, const std::vector<Drifter>& drifters, float horizon, std::vector<Crossing>& out) {
    out.clear();
    for (const Drifter& d : drifters) {
        const bool hazard = isHazard(d.kind);
        Passage p;
        if (passage(v, d, hazard ? v.bodyHalfWidth : v.reachHalfWidth, horizon, p))
            out.push_back(crossingOf(v, d, hazard, p));
    }
}

/// The smallest vertical gap between the object and the reaper's extent while they overlap, the
/// reaper starting at `from` and making for `lane`.
float closestGap(const Crossing& c, float lane, float from) {
    const Drifter& d = *c.drifter;
    const float away = from - lane;
    float gap = 1e9f;
    for (const float remaining : c.remaining)
        gap = std::min(gap, std::fabs(d.y - (lane + away * remaining)) - d.halfHeight - c.halfHeight);
    return gap;
}

/// Every lane's score, built up one crossing at a time so that the gap of one object to all lanes is
/// worked out in one straight loop. Each lane still adds its terms in the crossings' order, so the
/// scores come out as if each lane were summed on its own.
struct LaneScores {
    std::vector<float>&lane, &score, &hazardCost, &gap;

    LaneScores(const SteeringView& v, int lanes, SteeringPlanner::Lanes& storage)
        : lane(storage.lane), score(storage.score), hazardCost(storage.hazardCost), gap(storage.gap) {
        lane.resize(size_t(lanes));
        score.resize(size_t(lanes));
        hazardCost.assign(size_t(lanes), 0.0f);
        gap.resize(size_t(lanes));
        for (size_t i = 0; i < lane.size(); ++i) {
            lane[i] = std::min(v.maxY, v.minY + float(i) * kLaneStep);
            score[i] = -kMoveCost * std::fabs(lane[i] - v.currentTargetY);
        }
    }

    void add(const Crossing& c, float from) {
        const Drifter& d = *c.drifter;
        const size_t n = lane.size();
        for (size_t i = 0; i < n; ++i)
            gap[i] = closestGap(c, lane[i], from);
        if (c.hazard) {
            const float weight = hazardWeight(d.kind);
            for (size_t i = 0; i < n; ++i)
                if (gap[i] < kSafetyMargin) hazardCost[i] += weight * (1 + kSafetyMargin - gap[i]) / (1 + c.enter);
            return;
        }
        // Inside reach, a little more the more centred, so that the reaper does not just graze it.
        for (size_t i = 0; i < n; ++i)
            score[i] +=
                gap[i] < 0 ? c.value * (1 + 0.2f * std::min(1.0f, -gap[i])) : 0.3f * c.value * std::exp(-gap[i]);
    }

    float total(size_t i) const { return score[i] - hazardCost[i]; }
};

} // namespace

SteeringPlanner::SteeringPlanner(float lookAheadSeconds) : lookAheadSeconds_(lookAheadSeconds) {}
SteeringPlanner::~SteeringPlanner() = default;

SteeringPlan SteeringPlanner::plan(const SteeringView& view, const std::vector<Drifter>& drifters) {
    crossings(view, drifters, lookAheadSeconds_, ahead_);
    const std::vector<Crossing>& ahead = ahead_;
    SteeringPlan plan;
    plan.targetY = std::clamp(view.currentTargetY, view.minY, view.maxY);
    float best = -1e30f;
    LaneScores lanes(view, std::max(1, int((view.maxY - view.minY) / kLaneStep) + 1), lanes_);
    for (const Crossing& c : ahead)
        lanes.add(c, view.reaperY);
    for (size_t i = 0; i < lanes.lane.size(); ++i) {
        if (const float score = lanes.total(i); score > best) {
            best = score;
            plan.targetY = lanes.lane[i];
        }
    }
    for (const Crossing& c : ahead) {
        if (!c.hazard) {
            ++plan.collectiblesAhead;
            continue;
        }
        // Even the best lane meets an obstacle soon: no lane saves the reaper.
        if (c.drifter->kind == DrifterKind::Obstacle && c.enter < kUnavoidableSeconds &&
            closestGap(c, plan.targetY, view.reaperY) < 0)
            plan.hazardUnavoidable = true;
    }
    return plan;
}

SteeringPlan planSteering(const SteeringView& view, const std::vector<Drifter>& drifters) {
    SteeringPlanner planner;
    return planner.plan(view, drifters);
}

} // namespace sim
