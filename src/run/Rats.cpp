#include "run/PetSupport.h"
#include "run/Pets.h"

namespace {

constexpr float kSwarmSeconds = 1.5f;

} // namespace

void Rats::onStart() { zize = followReaper(gameObject()); }

void Rats::fixedUpdate() {
    if (takeAbilityRequest()) startRoutine(Swarm());
}

engine::Routine Rats::Swarm() {
    // What the swarm touches reacts to its own tag; the pet only shows and hides it.
    if (ratSwarm) ratSwarm->setActive(true);
    co_await engine::WaitSeconds{kSwarmSeconds};
    if (ratSwarm) ratSwarm->setActive(false);
}
