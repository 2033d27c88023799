#include "run/Hazards.h"

#include "audio/SoundSFX.h"
#include "progress/GameController.h"
#include "run/Drift.h"
#include "run/RunnerController.h"
#include "run/Souls.h"

namespace {

using Run = RunnerController;

/// Rounded curve values up to this break the hazard: draws from 0 to about a fifth of the range.
constexpr float kBreaksAtMost = 1;
/// Game time each clock adds to the speed-up.
constexpr float kClockSeconds = 5;
constexpr float kJesterDrain = 10;

} // namespace

void HealthFuel::onStart() {
    canAdd = true;
    speed = Souls::speed;
    rb = gameObject().get<engine::Body>();
    drift::follow(rb, speed);
}

void HealthFuel::fixedUpdate() {
    if (Run::PlayerDead) engine().destroy(gameObject());
    speed = Souls::speed;
    drift::follow(rb, speed);
}

void HealthFuel::onTriggerEnter(engine::GameObject& other) {
    if (other.compareTag(tags::Death)) engine().destroy(gameObject());
    // The swarm and the sweeper fetch the pickup for the reaper; a pet's body does not.
    const bool collector = other.compareTag(tags::Scythe) || other.compareTag(tags::RatSwarm) ||
                           other.compareTag(tags::Sweeper) || other.compareTag(tags::ReaperBody);
    if (collector && canAdd) {
        canAdd = false;
        drift::leaveWithEffect(gameObject(), particleEffect);
        Run::health += Run::healthGain;
        SoundSFX::PlaySound("Health");
    }
}

void ObstacleKind::harm() {
    Run::PlayerDead = true;
    Run::justDied = true;
    Run::health = 0;
    SoundSFX::PlaySound("Crash");
}

void PetDistractKind::harm() {
    // The run controller lifts a negative charge back to 0 on its next step.
    Run::PetCharge -= kJesterDrain;
    SoundSFX::PlaySound("Jester");
}

void TimeSlowKind::harm() {
    // The run controller plays the clock's sound and raises the time scale on its next step.
    Run::SpeedUp = true;
    Run::justHitClock = true;
    Run::speedUpAgain += kClockSeconds;
}

template <class Kind> void Hazard<Kind>::onStart() {
    speed = Souls::speed;
    // clang 14 takes a member call in a class template for a dependent one and asks for `template`.
    rb = gameObject().template get<engine::Body>();
    drift::follow(rb, speed);
    drift::addKeys(probabilityCurve, {{0, 0}, {20, 0.8f}, {100, 10}});
}

template <class Kind> void Hazard<Kind>::fixedUpdate() {
    if (Run::PlayerDead) engine().destroy(gameObject());
    speed = Souls::speed;
    drift::follow(rb, speed);
}

template <class Kind> void Hazard<Kind>::onTriggerEnter(engine::GameObject& other) {
    if (other.compareTag(tags::Death)) engine().destroy(gameObject());
    const bool reaper = other.compareTag(tags::ReaperBody);
    if (reaper && !Run::Invincible) {
        engine().destroy(gameObject());
        if (GameController::Instance->scythe3E && breaks())
            SoundSFX::PlaySound("Break");
        else
            Kind::harm();
    }
    if (reaper && Run::Invincible) {
        engine().destroy(gameObject());
        if (Kind::crashesOnShield) SoundSFX::PlaySound("Crash");
    }
    if (other.compareTag(tags::RatSwarm) || other.compareTag(tags::Sweeper)) engine().destroy(gameObject());
}

template <class Kind> bool Hazard<Kind>::breaks() {
    drift::drawChance(probabilityCurve, randomInt, destroyObject);
    return destroyObject <= kBreaksAtMost;
}

template class Hazard<ObstacleKind>;
template class Hazard<PetDistractKind>;
template class Hazard<TimeSlowKind>;
