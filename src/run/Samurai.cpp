#include "platform/Engine.h"
#include "run/PetSupport.h"
#include "run/Pets.h"
#include "run/RunTags.h"
#include "run/RunnerController.h"

#include <string>

namespace {

constexpr float kClearingSeconds = 1.0f;
const std::string kDestroy = "Destroy";

} // namespace

Samurai::Samurai() { expose("Stop", &Samurai::Stop); }

void Samurai::onStart() {
    anim = gameObject().get<engine::Animator>();
    zize = followReaper(gameObject());
}

void Samurai::fixedUpdate() {
    // The request stays raised until Stop, so every step of the second clears what has drifted in.
    if (!RunnerController::PetActivated) return;
    if (anim) anim->setBool(kDestroy, true);
    invoke("Stop", kClearingSeconds);
    obstacles = engine().findAllWithTag(tags::Obstacles);
    for (engine::GameObject* obstacle : obstacles)
        engine().destroy(*obstacle);
}

void Samurai::Stop() {
    if (anim) anim->setBool(kDestroy, false);
    RunnerController::PetActivated = false;
}
