#include "run/PetSupport.h"
#include "run/Pets.h"
#include "run/RunTags.h"

#include <string>

namespace {

constexpr engine::Vec3 kPerch{-1.539131f, -4.277587f, 0};
constexpr float kFlightSeconds = 2.0f;
const std::string kFly = "Fly";

} // namespace

void Huginn::onStart() {
    anim = gameObject().get<engine::Animator>();
    zize = followReaper(gameObject());
    canvas = findCanvas(gameObject());
    gameObject().localPosition = kPerch;
}

void Huginn::fixedUpdate() {
    if (takeAbilityRequest()) startRoutine(Ability());
}

engine::Routine Huginn::Ability() {
    // The flight path is drawn in screen space, so the raven leaves the reaper for the canvas; its
    // own tag tells the souls it touches to freeze.
    if (Freeze) Freeze->setActive(true);
    moveUnder(gameObject(), canvas);
    if (anim) anim->setBool(kFly, true);
    gameObject().setTag(std::string(tags::Hugin));
    co_await engine::WaitSeconds{kFlightSeconds};

    if (Freeze) Freeze->setActive(false);
    moveUnder(gameObject(), zize);
    if (anim) anim->setBool(kFly, false);
    gameObject().setTag(std::string(tags::Pet));
    gameObject().localPosition = kPerch;
}
