#include "tools/sim/Skill.h"

#include "app/Options.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sim {
namespace {

/// How long the finger's wander takes to change: a hand drifts off its mark over a few tenths of a
/// second, it does not tremble every frame.
constexpr float kWanderSeconds = 0.4f;

/// The lowest level's hindrances, chosen so that its runs end as a new player's do: by an obstacle,
/// after two minutes or so of game time, a hundred-odd souls and some seventy thousand of distance. The
/// planner does not anticipate, so the delay that stands for a person's is far below their measured
/// reaction time: a tenth of a second already halves the runs. A first fit on the known shape of new
/// players' runs; to be fitted again on runs recorded by hand.
constexpr Skill kNewPlayer{0.083f, 0.5f, 1.0f};

} // namespace

Skill skillOf(int level) {
    using app::kHighestSkill, app::kLowestSkill;
    const float t = float(kHighestSkill - std::clamp(level, kLowestSkill, kHighestSkill)) /
                    float(kHighestSkill - kLowestSkill); // 1 new player, 0 unhindered
    if (t <= 0) return {};
    // Runs lengthen steeply as the hindrances shrink; squared, the levels spread out evenly between.
    const float h = t * t;
    const Skill full{};
    return {kNewPlayer.reactionSeconds * h, kNewPlayer.aimNoise * h,
            full.lookAheadSeconds + h * (kNewPlayer.lookAheadSeconds - full.lookAheadSeconds)};
}

uint64_t SkillNoise::next() {
    // splitmix64: tiny, and the same on every compiler and library.
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double SkillNoise::normal() {
    // Box-Muller on two uniforms in (0, 1]: the standard library's normal distribution differs by library.
    const double u1 = (double(next() >> 11) + 1) / 9007199254740992.0;
    const double u2 = double(next() >> 11) / 9007199254740992.0;
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
}

SkillFilter::SkillFilter(const Skill& skill, uint64_t seed, float frameSeconds)
    : delayFrames_(size_t(std::lround(skill.reactionSeconds / frameSeconds))), noise_(skill.aimNoise),
      keep_(std::exp(-frameSeconds / kWanderSeconds)), random_(seed) {}

std::optional<SteeringPlan> SkillFilter::delay(const SteeringPlan& plan) {
    if (delayFrames_ == 0) return plan;
    pending_.push_back(plan);
    if (pending_.size() <= delayFrames_) return std::nullopt;
    const SteeringPlan due = pending_.front();
    pending_.pop_front();
    return due;
}

float SkillFilter::aim(float targetY) {
    if (noise_ <= 0) return targetY;
    wander_ = keep_ * wander_ + noise_ * std::sqrt(1 - keep_ * keep_) * float(random_.normal());
    return targetY + wander_;
}

void SkillFilter::reset() { pending_.clear(); }

} // namespace sim
