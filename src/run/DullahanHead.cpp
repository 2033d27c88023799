/*
 * Each physics step checks for an ability request and, on one, starts a routine that slows the
 * global time scale, waits in two stages and then restores it.
 */
#include "platform/Time.h"
#include "run/PetSupport.h"
#include "run/Pets.h"
#include "run/RunnerController.h"

#include <string>

namespace {

constexpr float kSlowScale = 0.4f;
constexpr float kSlowSeconds = 2.0f;
constexpr float kLingerSeconds = 3.0f;
const std::string kSlow = "Slow";

/// Ends a running clock speed-up and any clock taken meanwhile.
void cancelSpeedUp() {
    RunnerController::SpeedUp = false;
    RunnerController::speedUpAgain = 0;
}

} // namespace

void DullahanHead::onStart() {
    anim = gameObject().get<engine::Animator>();
    zize = followReaper(gameObject());
    slowTime = false;
}

void DullahanHead::fixedUpdate() {
    if (takeAbilityRequest()) startRoutine(Ability());
}

engine::Routine DullahanHead::Ability() {
    engine::Time::timeScale = kSlowScale;
    if (abilityParticles) abilityParticles->setActive(true);
    if (anim) anim->setBool(kSlow, true);
    cancelSpeedUp();
    slowTime = true;
    co_await engine::WaitSeconds{kSlowSeconds};

    // Only the animation ends here; the routine leaves the slowdown and particles on through the
    // second wait, 2 + 3 = 5 seconds of waiting in all.
    if (anim) anim->setBool(kSlow, false);
    cancelSpeedUp();
    co_await engine::WaitSeconds{kLingerSeconds};

    // A clock hit during the linger sets SpeedUp and adds 5 to speedUpAgain, so both are cleared
    // again or that speed-up would outlast the slowdown.
    cancelSpeedUp();
    engine::Time::timeScale = 1.0f;
    if (abilityParticles) abilityParticles->setActive(false);
    slowTime = false;
}
