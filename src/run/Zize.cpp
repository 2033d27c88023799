#include "run/Zize.h"

#include "platform/Camera.h"
#include "platform/Input.h"
#include "progress/GameController.h"
#include "run/RunTags.h"
#include "run/RunnerController.h"

#include <string>

namespace {

constexpr float kSwingSeconds = 0.5f;
const std::string kAttack = "Attack";

bool isCollectable(const engine::GameObject& other) {
    return other.compareTag(tags::Soul) || other.compareTag(tags::Fuel) || other.compareTag(tags::SpecialSoul);
}

/// The equipped flags of scythes 1 to 7, all false without a progress state.
EquippedFlags equippedScythes() {
    const GameController* const gc = GameController::Instance;
    return gc ? gc->equipped(ItemFamily::Scythe) : EquippedFlags{};
}

/// The first touch on the play field: one that came down on a button or a panel is the interface's, or
/// every tap on Pause or a buff would pull the reaper towards it.
const engine::Touch* steeringTouch() {
    for (const engine::Touch& touch : engine::Input::touches())
        if (!touch.interface) return &touch;
    return nullptr;
}

} // namespace

void Zize::onStart() {
    rb = gameObject().get<engine::Body>();
    canvas = engine().findWithTag(tags::Canvas);
    if (canvas) gameObject().setParent(canvas, true);
    attackPlaying = false;
    startRoutine(ScytheEquip());
}

// Each equipped flag hides the other slots, so with several set the highest number stays visible.
// With none set, the scythes keep the state they had.
engine::Routine Zize::ScytheEquip() {
    const EquippedFlags equipped = equippedScythes();
    for (size_t n = 0; n < equipped.size(); ++n) {
        if (equipped[n]) showOnlyScythe(n);
    }
    co_await engine::NextFrame{};
}

// A slot beyond the end of `scythe` hides them all; empty entries are skipped.
void Zize::showOnlyScythe(size_t slot) {
    for (size_t i = 0; i < scythe.size(); ++i) {
        if (scythe[i]) scythe[i]->setActive(i == slot);
    }
}

void Zize::fixedUpdate() {
    const engine::Touch* const steering = steeringTouch();
    if (!steering) return;

    const engine::Touch& touch = *steering;
    if (const engine::Camera* const camera = engine::Camera::main()) {
        const engine::Vec2 world = camera->screenToWorld(touch.position);
        TouchPosition = {world.x, world.y, 0};
    }

    if (RunnerController::start) {
        direction = TouchPosition - gameObject().position();
        setVelocity(direction.xy() * steeringGain);
    }

    // A touch the system takes away ends the steering as a lift does, or the reaper would coast on;
    // death and stop zones end it as if the finger had been lifted.
    bool ended = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled;
    if (RunnerController::PlayerDead || stop) {
        stop = false;
        ended = true;
    }
    if (ended) setVelocity({});
}

void Zize::setVelocity(engine::Vec2 velocity) {
    if (rb) rb->velocity = velocity;
}

void Zize::onTriggerEnter(engine::GameObject& other) {
    // Souls arriving during a swing start no second one, so two routines never compete over the
    // animator's bool.
    if (isCollectable(other) && !attackPlaying) {
        attackPlaying = true;
        startRoutine(Attack());
    }
    if (other.compareTag(tags::Stop)) stop = true;
}

void Zize::onTriggerExit(engine::GameObject& other) {
    if (other.compareTag(tags::Stop)) stop = false;
}

engine::Routine Zize::Attack() {
    if (anim) anim->setBool(kAttack, true);
    co_await engine::WaitSeconds{kSwingSeconds};
    if (anim) anim->setBool(kAttack, false);
    attackPlaying = false;
}
