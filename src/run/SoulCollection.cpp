/*
 * Holds the shared steps of a soul's catch: which touches count, how often the catch counts, and
 * what the run gains. takeByReaperOrPet calls them in that order, after canAdd has been lowered.
 */
#include "run/SoulCollection.h"

#include "audio/SoundSFX.h"
#include "platform/Numbers.h"
#include "progress/GameController.h"
#include "run/Drift.h"
#include "run/RunTags.h"
#include "run/RunnerController.h"

namespace collection {

bool isReaperOrPet(const engine::GameObject& other) {
    return other.compareTag(tags::Scythe) || other.compareTag(tags::Pet) || other.compareTag(tags::ReaperBody);
}

int countOfCatch(const engine::Curve& curve, float& draw, float& value) {
    const bool doubled = GameController::Instance->scythe2E && drift::drawDoubleSoul(curve, draw, value);
    return doubled ? 2 : 1;
}

void rewardCatch(engine::GameObject& soul, const engine::Template& effect, int times) {
    using Run = RunnerController;
    drift::leaveWithEffect(soul, effect);
    SoundSFX::PlaySound("SoulCollect");
    // With PointsCalc at 5 a double catch adds 10, while the pet charge below grows by 1 either
    // way.
    Run::Score = engine::saturatingAdd(Run::Score, times * Run::PointsCalc);
    Run::PetCharge += 1;
}

} // namespace collection
