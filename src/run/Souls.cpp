#include "run/Souls.h"

#include "audio/SoundSFX.h"
#include "platform/Numbers.h"
#include "run/Drift.h"
#include "run/RunnerController.h"
#include "run/SoulCollection.h"

namespace {

using Run = RunnerController;

constexpr float kHealthPerSoul = 0.022f;
/// How long the raven holds a soul before it is collected.
constexpr float kHuginHold = 4;

/// What a soul gives the run when a sweeper, the raven or the swarm takes it.
void credit(bool chargesPet) {
    SoundSFX::PlaySound("SoulCollect");
    Run::Score = engine::saturatingAdd(Run::Score, Run::PointsCalc);
    if (chargesPet) Run::PetCharge += 1;
    Run::health += kHealthPerSoul;
}

} // namespace

void Souls::onStart() {
    canAdd = true;
    rb = gameObject().get<engine::Body>();
    // A new soul sets the drift back to its resting speed until the run controller's next step.
    Souls::speed = {-10, 0};
    drift::follow(rb, Souls::speed);
    drift::addDoubleSoulKeys(probabilityCurve);
}

void Souls::fixedUpdate() {
    if (Run::PlayerDead) engine().destroy(gameObject());
    drift::follow(rb, Souls::speed);
}

void Souls::onTriggerEnter(engine::GameObject& other) {
    if (other.compareTag(tags::Death)) {
        engine().destroy(gameObject());
        Run::health -= drift::kSoulLostAtEdge;
    }
    if (const int times = collection::takeByReaperOrPet(*this, other)) Run::health += float(times) * kHealthPerSoul;
    if (other.compareTag(tags::RatSwarm)) {
        drift::leaveWithEffect(gameObject(), ParticleSystem);
        credit(false);
    }
    if (other.compareTag(tags::Sweeper)) {
        drift::leaveWithEffect(gameObject(), ParticleSystem);
        credit(true);
    }
    if (other.compareTag(tags::Hugin)) {
        // Held in place and tagged as a sweeper, the caught soul gathers what drifts into it.
        if (rb) rb->frozen = true;
        gameObject().setTag(std::string(tags::Sweeper));
        startRoutine(HuginSoul());
    }
}

engine::Routine Souls::HuginSoul() {
    co_await engine::WaitSeconds{kHuginHold};
    drift::leaveWithEffect(gameObject(), ParticleSystem);
    credit(true);
}
