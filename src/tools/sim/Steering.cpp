#include "tools/sim/Steering.h"

#include "run/Zize.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

/// Objects further ahead than this many seconds do not count yet.
constexpr float kHorizonSeconds = 1.6f;
constexpr float kLaneStep = 0.2f;
/// Clearance kept from hazards on top of the touching distance.
constexpr float kSafetyMargin = 0.35f;
/// A little reluctance to move the finger, so equal lanes do not make it dither.
constexpr float kMoveCost = 0.03f;
/// An obstacle this close in time that the best lane still meets cannot be dodged any more.
constexpr float kUnavoidableSeconds = 0.5f;

float hazardWeight(DrifterKind kind) {
    switch (kind) {
    case DrifterKind::Obstacle: return 100;
    case DrifterKind::Jester: return 6;
    case DrifterKind::Clock: return 3;
    default: return 0;
    }
}

float collectibleValue(DrifterKind kind, float health) {
    switch (kind) {
    case DrifterKind::Soul: return 1;
    case DrifterKind::SpecialSoul: return 3;
    case DrifterKind::Fuel: return 1 + 8 * std::max(0.0f, 1 - health);
    default: return 0;
    }
}

bool isHazard(DrifterKind kind) { return hazardWeight(kind) > 0; }

/// The reaper's height t seconds after the finger settles at lane, starting from `from`.
float heightAt(float lane, float from, float t) { return lane + (from - lane) * std::exp(-Zize::steeringGain * t); }

struct Passage {
    float enter = 0, exit = 0;
};

/// When the object's horizontal extent overlaps the reaper's, if within the horizon.
bool passage(const SteeringView& v, const Drifter& d, float halfWidth, Passage& out) {
    const float speed = std::max(1.0f, v.driftSpeed);
    const float dx = d.x - v.reaperX;
    out.enter = std::max(0.0f, (dx - d.halfWidth - halfWidth) / speed);
    out.exit = (dx + d.halfWidth + halfWidth) / speed;
    return out.exit >= 0 && out.enter <= kHorizonSeconds;
}

/// The smallest vertical gap between the object and the reaper's extent while they overlap.
float closestGap(const SteeringView& v, const Drifter& d, float lane, float halfHeight, const Passage& p) {
    float gap = 1e9f;
    for (const float t : {p.enter, 0.5f * (p.enter + p.exit), std::max(p.enter, p.exit)})
        gap = std::min(gap, std::fabs(d.y - heightAt(lane, v.reaperY, t)) - d.halfHeight - halfHeight);
    return gap;
}

float laneScore(const SteeringView& v, const std::vector<Drifter>& drifters, float lane) {
    float score = -kMoveCost * std::fabs(lane - v.currentTargetY);
    float hazardCost = 0;
    for (const Drifter& d : drifters) {
        Passage p;
        if (isHazard(d.kind)) {
            if (!passage(v, d, v.bodyHalfWidth, p)) continue;
            const float gap = closestGap(v, d, lane, v.bodyHalfHeight, p);
            if (gap < kSafetyMargin) hazardCost += hazardWeight(d.kind) * (1 + kSafetyMargin - gap) / (1 + p.enter);
            continue;
        }
        if (!passage(v, d, v.reachHalfWidth, p)) continue;
        const float gap = closestGap(v, d, lane, v.reachHalfHeight, p);
        const float value = collectibleValue(d.kind, v.health) / (1 + 0.5f * p.enter);
        // Inside reach, a little more the more centred, so that the reaper does not just graze it.
        score += gap < 0 ? value * (1 + 0.2f * std::min(1.0f, -gap)) : 0.3f * value * std::exp(-gap);
    }
    return score - hazardCost;
}

} // namespace

SteeringPlan planSteering(const SteeringView& view, const std::vector<Drifter>& drifters) {
    SteeringPlan plan;
    plan.targetY = std::clamp(view.currentTargetY, view.minY, view.maxY);
    float best = -1e30f;
    const int lanes = std::max(1, int((view.maxY - view.minY) / kLaneStep) + 1);
    for (int i = 0; i < lanes; ++i) {
        const float lane = std::min(view.maxY, view.minY + float(i) * kLaneStep);
        const float score = laneScore(view, drifters, lane);
        if (score > best) {
            best = score;
            plan.targetY = lane;
        }
    }
    for (const Drifter& d : drifters) {
        Passage p;
        if (!isHazard(d.kind)) {
            if (passage(view, d, view.reachHalfWidth, p)) ++plan.collectiblesAhead;
            continue;
        }
        // Even the best lane meets an obstacle soon: no lane saves the reaper.
        if (d.kind == DrifterKind::Obstacle && passage(view, d, view.bodyHalfWidth, p) &&
            p.enter < kUnavoidableSeconds && closestGap(view, d, plan.targetY, view.bodyHalfHeight, p) < 0)
            plan.hazardUnavoidable = true;
    }
    return plan;
}

} // namespace sim
