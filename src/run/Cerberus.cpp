#include "audio/SoundSFX.h"
#include "daily/DailyChallenge.h"
#include "progress/GameController.h"
#include "run/PetSupport.h"
#include "run/Pets.h"
#include "run/RunTags.h"
#include "run/RunnerController.h"

#include <string>

namespace {

constexpr float kFetchSeconds = 4.5f;
const std::string kFetch = "Fetch";

/// A dog's fetch counts for the pet-use challenges, as the pet button does for the other pets.
void countPetUseChallenge() {
    if (GameController* const gc = GameController::Instance) daily::Count(*gc, daily::Event::PetAbility, 1);
}

} // namespace

void Cerberus::onStart() {
    zize = followReaper(gameObject());
    Fetch = false;
    CanMove = true;
}

void Cerberus::fixedUpdate() {
    // The run controller holds this pet's charge at the maximum, so full means exactly equal.
    if (RunnerController::PetCharge != RunnerController::PetChargeMax || !Fetch || !CanMove) return;
    Fetch = false;
    CanMove = false;
    countPetUseChallenge();
    startRoutine(FetchSoul());
}

engine::Routine Cerberus::FetchSoul() {
    RunnerController::PetCharge -= RunnerController::PetChargeMax;
    SoundSFX::PlaySound("Cerberus");
    if (anim) anim->setBool(kFetch, true);
    if (soulCatcher) soulCatcher->setActive(true);
    co_await engine::WaitSeconds{kFetchSeconds};
    // Hidden here too, for the fetch whose catcher touched no soul.
    if (soulCatcher) soulCatcher->setActive(false);
    if (anim) anim->setBool(kFetch, false);
    CanMove = true;
}

void CerberusFetch::onTriggerEnter(engine::GameObject& other) {
    if (other.compareTag(tags::Soul)) Cerberus::Fetch = true;
}

void CerberusFetch::onTriggerExit(engine::GameObject& other) {
    // Any soul leaving clears the reach, even with another still inside; the next to enter sets it again.
    if (other.compareTag(tags::Soul)) Cerberus::Fetch = false;
}

void CerberusCatchDisappear::onTriggerEnter(engine::GameObject& other) {
    // The soul collects itself on the catcher's "Pet" tag; hiding keeps it to one soul per fetch.
    if (other.compareTag(tags::Soul)) gameObject().setActive(false);
}
