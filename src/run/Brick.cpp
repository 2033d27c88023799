#include "run/PetSupport.h"
#include "run/Pets.h"

#include <string>

namespace {

constexpr engine::Vec3 kPerch{-2.37f, -2.06f, 0};
constexpr float kFlightSeconds = 1.0f;
const std::string kFly = "Fly";

} // namespace

void Brick::onStart() {
    anim = gameObject().get<engine::Animator>();
    zize = followReaper(gameObject());
    canvas = findCanvas(gameObject());
    gameObject().localPosition = kPerch;
}

void Brick::fixedUpdate() {
    if (takeAbilityRequest()) startRoutine(Ability());
}

engine::Routine Brick::Ability() {
    // The flight path is drawn in screen space; the brick's "Pet" body collects what it touches.
    if (anim) anim->setBool(kFly, true);
    moveUnder(gameObject(), canvas);
    co_await engine::WaitSeconds{kFlightSeconds};

    if (anim) anim->setBool(kFly, false);
    moveUnder(gameObject(), zize);
    gameObject().localPosition = kPerch;
}
