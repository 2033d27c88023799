#pragma once
#include "platform/Body.h"
#include "platform/Curve.h"
#include "platform/Engine.h"
#include "platform/Vec.h"
#include "run/RunTags.h"

#include <initializer_list>
#include <string_view>

/// What every drifting run object (souls, pickups, hazards) shares: how it follows the run's drift,
/// how it leaves when collected, and its chance draws.
namespace drift {

/// Health that any soul, of whatever kind, costs when it reaches the left edge uncollected.
inline constexpr float kSoulLostAtEdge = 0.06f;

/// A key of a chance curve, as code adds it.
struct Key {
    float time;
    float value;
};

/// Moves the body at the run's drift (a template without a body simply stands still).
void follow(engine::Body* body, engine::Vec2 velocity);

/// The collection effect: a copy of effect where the object is, and the object gone.
void leaveWithEffect(engine::GameObject& object, const engine::Template& effect);

/// Adds keys on top of whatever the scene gave the curve.
void addKeys(engine::Curve& curve, std::initializer_list<Key> keys);

/// One chance draw: an integer from [0, 100) into draw, the curve's value there, rounded to the
/// nearest integer with halves to even, into value.
void drawChance(const engine::Curve& curve, float& draw, float& value);

/// The double-soul curve's keys, shared by every soul kind.
void addDoubleSoulKeys(engine::Curve& curve);

/// The double-soul draw of scythe 2: whether this soul counts twice.
bool drawDoubleSoul(const engine::Curve& curve, float& draw, float& value);

} // namespace drift
