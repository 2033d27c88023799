#include "run/PetSupport.h"

#include "platform/Engine.h"
#include "run/RunTags.h"
#include "run/RunnerController.h"

engine::GameObject* followReaper(engine::GameObject& pet) {
    engine::GameObject* const reaper = pet.engine().findWithTag(tags::Player);
    moveUnder(pet, reaper);
    return reaper;
}

engine::GameObject* findCanvas(const engine::GameObject& pet) { return pet.engine().findWithTag(tags::Canvas); }

void moveUnder(engine::GameObject& pet, engine::GameObject* parent) {
    // Re-parenting to nothing would leave the pet behind as a root, so a missing parent changes nothing.
    if (parent) pet.setParent(parent, true);
}

bool takeAbilityRequest() {
    if (!RunnerController::PetActivated) return false;
    RunnerController::PetActivated = false;
    return true;
}
