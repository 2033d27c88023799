#pragma once
#include "platform/Body.h"
#include "platform/Component.h"
#include "platform/Curve.h"
#include "platform/Engine.h"
#include "platform/Vec.h"

/// The health pickup: refills health by `RunnerController::healthGain` when collected.
class HealthFuel : public engine::Component {
public:
    ENGINE_COMPONENT(HealthFuel)

    /// This pickup's copy of the run's drift, `Souls::speed`.
    engine::Vec2 speed;
    /// The pickup's own body, taken at start.
    engine::Body* rb = nullptr;
    /// The effect left where the pickup was taken.
    engine::Template particleEffect;
    /// Until the pickup has been collected: it refills once however many collectors touch it.
    bool canAdd = true;

    void onStart() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::GameObject& other) override;
};

/// A hazard: drifts, may break harmlessly against scythe 3, and acts on the reaper it touches. The
/// three kinds differ only in `Kind`: the class name, the harmful contact, and whether touching an
/// invincible reaper plays the crash.
template <class Kind> class Hazard : public engine::Component {
public:
    ENGINE_COMPONENT_NAMED(Kind::name)

    /// This hazard's copy of the run's drift, `Souls::speed`.
    engine::Vec2 speed;
    /// The hazard's own body, taken at start.
    engine::Body* rb = nullptr;
    /// Draw (0 to 99) to the break value of scythe 3; its fixed keys are added at start.
    engine::Curve probabilityCurve;
    /// The last break draw.
    float randomInt = 0;
    /// The curve's value at the last draw, rounded: 1 or less breaks the hazard.
    float destroyObject = 0;

    void onStart() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::GameObject& other) override;

private:
    /// The break draw of scythe 3: whether the hazard breaks harmlessly against the reaper.
    bool breaks();
};

/// Kills the reaper on contact unless it is invincible.
struct ObstacleKind {
    static constexpr const char* name = "Obstacle";
    /// Touching an invincible reaper plays the crash.
    static constexpr bool crashesOnShield = true;
    /// What touching a reaper who is neither invincible nor saved by scythe 3 does.
    static void harm();
};
/// The jester: drains the pet's charge.
struct PetDistractKind {
    static constexpr const char* name = "PetDistract";
    static constexpr bool crashesOnShield = false;
    static void harm();
};
/// The clock: speeds the whole game up for a while.
struct TimeSlowKind {
    static constexpr const char* name = "TimeSlow";
    static constexpr bool crashesOnShield = false;
    static void harm();
};

using Obstacle = Hazard<ObstacleKind>;
using PetDistract = Hazard<PetDistractKind>;
using TimeSlow = Hazard<TimeSlowKind>;

extern template class Hazard<ObstacleKind>;
extern template class Hazard<PetDistractKind>;
extern template class Hazard<TimeSlowKind>;
