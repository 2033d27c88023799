#pragma once
#include "platform/Body.h"
#include "platform/Component.h"
#include "platform/Curve.h"
#include "platform/Engine.h"
#include "platform/Vec.h"

/// The ordinary soul: drifts left with the run and is collected by the scythe, a pet, the reaper's
/// body, the rat swarm or a sweeper; lost at the left edge. `speed` is the drift of every run object.
class Souls : public engine::Component {
public:
    ENGINE_COMPONENT(Souls)

    /// Velocity of every drifting run object, rewritten by the run controller on every step.
    static inline engine::Vec2 speed{-10, 0};

    /// The soul's own body, taken at start.
    engine::Body* rb = nullptr;
    /// Draw (0 to 99) to the double-soul value of scythe 2; its fixed keys are added at start.
    engine::Curve probabilityCurve;
    /// The last double-soul draw.
    float randomInt = 0;
    /// The curve's value at the last draw, rounded: 2 or less doubles the soul.
    float doubleSoul = 0;
    /// Until the scythe, a pet or the reaper's body has taken the soul.
    bool canAdd = true;
    /// The collection effect left where the soul was taken.
    engine::Template ParticleSystem;

    void onStart() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::GameObject& other) override;

private:
    engine::Routine HuginSoul();
};
