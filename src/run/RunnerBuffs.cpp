#include "audio/SoundSFX.h"
#include "daily/DailyChallenge.h"
#include "progress/GameController.h"
#include "run/RunnerController.h"

#include <algorithm>

namespace {

/// The effect in slot `which`, or none where the scene left the list short.
const Slot* Effect(const std::vector<Slot>& effects, BuffEffect which) {
    return slot(which) < effects.size() ? &effects[slot(which)] : nullptr;
}

} // namespace

void RunnerController::BuffChallengeStep() { daily::Count(Progress(), daily::Event::BuffUsed, 1); }

void RunnerController::ClearScreen() {
    GameController& game = Progress();
    if (game.ClearScreenBuff <= 0 || !CanClearScreen) return;
    Show(ObstacleDestroyer, true);
    game.ClearScreenBuff -= 1;
    if (const Slot* flash = Effect(BuffEffects, BuffEffect::ClearScreen)) Show(flash->object, true);
    CanClearScreen = false;
    invoke("DestroyObjects", 0.33f);
    BuffChallengeStep();
}

void RunnerController::DestroyObjects() {
    Show(ObstacleDestroyer, false);
    if (const Slot* flash = Effect(BuffEffects, BuffEffect::ClearScreen)) Show(flash->object, false);
    CanClearScreen = true;
}

void RunnerController::Invincibility() {
    GameController& game = Progress();
    if (game.InvincibilityBuff <= 0 || !CanInvincible) return;
    healthLoss = 0;
    Invincible = true;
    game.InvincibilityBuff -= 1;
    const Slot* shield = Effect(BuffEffects, BuffEffect::Shield);
    if (shield && zize) Spawn(shield->recipe, zize->position());
    CanInvincible = false;
    invoke("NotInvincible", abilityLengthI);
    BuffChallengeStep();
}

void RunnerController::NotInvincible() {
    // Lower than at run start on purpose: the run's health increase builds it up again from here.
    healthLoss = 0.042f;
    Invincible = false;
    CanInvincible = true;
}

void RunnerController::DoubleSouls() {
    GameController& game = Progress();
    if (game.DoublePointsBuff <= 0 || !CanDouble) return;
    PointsCalc = 2;
    game.DoublePointsBuff -= 1;
    if (const Slot* glow = Effect(BuffEffects, BuffEffect::DoubleSouls)) Show(glow->object, true);
    CanDouble = false;
    invoke("StopDoubleSouls", abilityLengthD);
    BuffChallengeStep();
}

void RunnerController::StopDoubleSouls() {
    PointsCalc = 1;
    if (const Slot* glow = Effect(BuffEffects, BuffEffect::DoubleSouls)) Show(glow->object, false);
    CanDouble = true;
}

void RunnerController::PetAbility() {
    GameController& game = Progress();
    // The dog sets itself off, and the pet without a charge has no ability to request. A dead reaper's
    // pet stays put: its slow time would outlast the results and carry into the next run.
    if (PetCharge != PetChargeMax || PetActivated || PlayerDead || game.pet2E || game.pet1E) return;
    PetActivated = true;
    justFull = false;
    PetCharge -= PetChargeMax;
    daily::Count(game, daily::Event::PetAbility, 1);
    startRoutine(PetSound());
}

engine::Routine RunnerController::PetSound() {
    const GameController& game = Progress();
    if (game.pet3E) SoundSFX::PlaySound("Samurai");
    if (game.pet4E) SoundSFX::PlaySound("Dullahan");
    if (game.pet5E) SoundSFX::PlaySound("Rats");
    if (game.pet6E) SoundSFX::PlaySound("Ravens");
    co_await engine::NextFrame{};
}

engine::Routine RunnerController::Notice(engine::GameObject* notice, float seconds) {
    Show(notice, true);
    noticesShowing_.push_back(notice);
    co_await engine::WaitSeconds{seconds};
    Show(notice, false);
    noticesShowing_.erase(std::find(noticesShowing_.begin(), noticesShowing_.end(), notice));
}

void RunnerController::StopRoutines() {
    stopAllRoutines();
    // A notice whose routine ended early would stay over the offer and the results for good.
    for (engine::GameObject* notice : noticesShowing_)
        Show(notice, false);
    noticesShowing_.clear();
}

engine::Routine RunnerController::GotSpecial() { return Notice(Special, 0.5834f); }

engine::Routine RunnerController::TimeClock() { return Notice(Clock, 0.84f); }

engine::Routine RunnerController::AbilityReady() { return Notice(PetReady, 0.667f); }
