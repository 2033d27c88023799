#pragma once
#include "platform/Curve.h"
#include "platform/Engine.h"

/// What every soul kind does alike when the scythe, a pet or the reaper's body takes it.
namespace collection {

/// The scythe, a pet or the reaper's body: the touches that collect a soul in full, once only.
bool isReaperOrPet(const engine::GameObject& other);

/// How many times a soul taken by the reaper or a pet counts: twice when scythe 2 is equipped and its
/// double-soul draw comes up, else once. Without scythe 2 nothing is drawn, so the random sequence
/// stays as it was; with it the draw and its rounded value land in draw and value.
int countOfCatch(const engine::Curve& curve, float& draw, float& value);

/// The taken soul leaves with its effect and its sound, and gives the run times its points and one
/// pet charge.
void rewardCatch(engine::GameObject& soul, const engine::Template& effect, int times);

/// A soul kind's touch by the reaper or a pet: when other is one of them and the soul is not yet
/// taken, takes it and returns how many times it counted (1 or 2); otherwise returns 0 and changes
/// nothing. What a kind gives on top (health, its stock, a challenge step) is the caller's. Soul names
/// its fields as every soul kind does (`canAdd`, `probabilityCurve`, `randomInt`, `doubleSoul`,
/// `ParticleSystem`).
template <class Soul> int takeByReaperOrPet(Soul& soul, const engine::GameObject& other) {
    // canAdd keeps a soul that touches the scythe and the reaper's body in one step from counting twice.
    if (!isReaperOrPet(other) || !soul.canAdd) return 0;
    soul.canAdd = false;
    const int times = countOfCatch(soul.probabilityCurve, soul.randomInt, soul.doubleSoul);
    rewardCatch(soul.gameObject(), soul.ParticleSystem, times);
    return times;
}

} // namespace collection
