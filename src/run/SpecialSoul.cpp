#include "run/SpecialSoul.h"

#include "audio/SoundSFX.h"
#include "daily/DailyChallenge.h"
#include "platform/Numbers.h"
#include "progress/GameController.h"
#include "run/Drift.h"
#include "run/RunnerController.h"
#include "run/SoulCollection.h"
#include "run/Souls.h"

namespace {

using Run = RunnerController;

/// The swarm's catch refills more than an ordinary soul: it is the only way a special soul heals.
constexpr float kSwarmHealth = 0.15f;

/// The daily challenges that count special souls.
void challengeStep() { daily::Count(*GameController::Instance, daily::Event::SpecialSoul, 1); }

/// One more of the kind for the farm, and the notice for the run controller.
template <class Kind> void countKind() {
    Kind::stock() = engine::saturatingAdd(Kind::stock(), 1);
    Run::specialSoul = true;
}

} // namespace

int& ArmoredKind::stock() { return GameController::Instance->ArmoredSoul; }
int& MoneyKind::stock() { return GameController::Instance->MoneySoul; }
int& SwindlerKind::stock() { return GameController::Instance->SwindlerSoul; }

template <class Kind> void SpecialSoul<Kind>::onStart() {
    canAdd = true;
    speed = Souls::speed;
    // clang 14 takes a member call in a class template for a dependent one and asks for `template`.
    rb = gameObject().template get<engine::Body>();
    drift::follow(rb, speed);
    drift::addDoubleSoulKeys(probabilityCurve);
}

template <class Kind> void SpecialSoul<Kind>::fixedUpdate() {
    if (Run::PlayerDead) engine().destroy(gameObject());
    speed = Souls::speed;
    drift::follow(rb, speed);
}

template <class Kind> void SpecialSoul<Kind>::onTriggerEnter(engine::GameObject& other) {
    engine::GameObject& self = gameObject();
    if (other.compareTag(tags::Death)) {
        engine().destroy(self);
        Run::health -= drift::kSoulLostAtEdge;
    }
    if (collection::takeByReaperOrPet(*this, other)) {
        challengeStep();
        // A doubled special soul doubles the points, never the stock.
        countKind<Kind>();
    }
    if (other.compareTag(tags::RatSwarm)) {
        drift::leaveWithEffect(self, ParticleSystem);
        Run::Score = engine::saturatingAdd(Run::Score, Run::PointsCalc);
        Run::health += kSwarmHealth;
        countKind<Kind>();
        challengeStep();
    }
    if (other.compareTag(tags::Sweeper)) {
        if (Kind::effectOnSweep)
            drift::leaveWithEffect(self, ParticleSystem);
        else
            engine().destroy(self);
        SoundSFX::PlaySound("SoulCollect");
        Run::Score = engine::saturatingAdd(Run::Score, Run::PointsCalc);
        Run::PetCharge += 1;
        countKind<Kind>();
        challengeStep();
    }
}

template class SpecialSoul<ArmoredKind>;
template class SpecialSoul<MoneyKind>;
template class SpecialSoul<SwindlerKind>;
