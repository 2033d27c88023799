#pragma once
#include "tools/sim/Steering.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace sim {

/// How well the autopilot plays, as a person would: how late it acts on what it sees, how unsteady its
/// finger is, and how far ahead it looks.
struct Skill {
    /// Seconds between seeing the screen and the finger acting on it.
    float reactionSeconds = 0;
    /// World units: how far the finger wanders about the height it means to hold.
    float aimNoise = 0;
    /// Seconds ahead within which drifting objects are judged at all.
    float lookAheadSeconds = kFullLookAheadSeconds;
};

/// The skill of a level of the command line (app::kLowestSkill to app::kHighestSkill, clamped).
Skill skillOf(int level);

/// A small generator of its own, so that the finger's wander never draws from the game's random
/// sequence: the same seed gives the same spawns whatever the skill.
class SkillNoise {
public:
    explicit SkillNoise(uint64_t seed) : state_(seed) {}
    /// A standard normal draw.
    double normal();

private:
    uint64_t next();
    uint64_t state_;
};

/// Holds what the autopilot decided for as many frames as its reaction takes, and lays the finger's
/// wander over the height it aims at. At a perfect skill it passes everything through untouched.
class SkillFilter {
public:
    SkillFilter(const Skill& skill, uint64_t seed, float frameSeconds);

    /// This frame's decision in; the one to act on now out (none while the first reaction is pending).
    std::optional<SteeringPlan> delay(const SteeringPlan& plan);
    /// The height aimed at, with this frame's wander.
    float aim(float targetY);
    /// A new life: nothing decided earlier is still pending.
    void reset();

private:
    size_t delayFrames_;
    float noise_;
    /// How much of last frame's wander remains: the finger drifts rather than shakes.
    float keep_;
    SkillNoise random_;
    std::deque<SteeringPlan> pending_;
    float wander_ = 0;
};

} // namespace sim
