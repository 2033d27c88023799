/*
 * Grows, shows and harvests the plants of three graves. At the start the saved distances are taken
 * from the hub and the distance of the latest runs is added once; after that each physics step
 * copies the distances back and redraws the planted graves. Planted flags, plant types and buffs
 * are changed directly in the hub's fields, but the distances live in this component, so a change
 * to one reaches the hub only through SaveDistances.
 */
#include "hub/Farm.h"

#include "hub/FarmChallenge.h"
#include "hub/HubController.h"
#include "hub/HubSlots.h"
#include "platform/Engine.h"
#include "platform/Numbers.h"
#include "platform/Time.h"
#include "progress/GameController.h"

#include <algorithm>

namespace {

constexpr float kNoticeSeconds = 3;
constexpr const char* kPlantTags[3] = {"Plant1", "Plant2", "Plant3"};

} // namespace

Farm::Farm() {
    expose("Harvest1", &Farm::Harvest1);
    expose("Harvest2", &Farm::Harvest2);
    expose("Harvest3", &Farm::Harvest3);
    expose("Plants", &Farm::Plants);
}

void Farm::Show(const std::vector<engine::GameObject*>& list, std::size_t slot, bool shown) {
    if (slot < list.size() && list[slot]) list[slot]->setActive(shown);
}

// Bundles references, not copies: writing g.distance or g.planted changes the live distance or the
// hub's flag, even through a const Grave. Any index other than 0 or 1 gives the third grave.
Farm::Grave Farm::grave(std::size_t index) {
    switch (index) {
    case 0:
        return {0, hub->grave1plant, hub->grave1PlantType, grave1Dis};
    case 1:
        return {1, hub->grave2plant, hub->grave2PlantType, grave2Dis};
    default:
        return {2, hub->grave3plant, hub->grave3PlantType, grave3Dis};
    }
}

const Farm::Growth& Farm::growthOf(int type) {
    // A hand-edited save may name any type: it grows as the nearest known one.
    return kGrowth[static_cast<std::size_t>(std::clamp(type, 0, 2))];
}

void Farm::onStart() {
    if (!hub) return;
    grave1Dis = hub->grave1TotDis;
    grave2Dis = hub->grave2TotDis;
    grave3Dis = hub->grave3TotDis;
    for (std::size_t slot = 0; slot < 3; ++slot)
        Show(Buttons, slot, false);
    GameController* game = GameController::Instance;
    Notification = game && game->PlayIntro;
    if (!game) return;
    // Every planted grave grows by the whole distance run since the last hub start; an empty grave
    // lets it pass unused.
    for (std::size_t index = 0; index < 3; ++index) {
        const Grave g = grave(index);
        if (g.planted) g.distance += game->distanceTravelledForPlant;
    }
    // Spent only after the loop, because each planted grave gets the full amount: a distance of
    // 60000 adds 60000 to each of two planted graves. Without the reset the next hub start would
    // add the same runs again.
    game->distanceTravelledForPlant = 0;
}

void Farm::fixedUpdate() {
    if (!hub) return;
    // Runs before Plants, so a distance that ShowGrowth caps in this step reaches the hub in the
    // next one.
    SaveDistances();
    for (std::size_t index = 0; index < 3; ++index)
        if (!grave(index).planted) Show(ProgressBar, index, false);
    Plants();
}

void Farm::SaveDistances() {
    hub->grave1TotDis = grave1Dis;
    hub->grave2TotDis = grave2Dis;
    hub->grave3TotDis = grave3Dis;
}

void Farm::Plants() {
    if (!hub) return;
    for (std::size_t index = 0; index < 3; ++index) {
        const Grave g = grave(index);
        if (g.planted) ShowGrowth(g);
    }
}

void Farm::ShowGrowth(const Grave& g) {
    const Growth& growth = growthOf(g.type);
    // A grave's block starts at 8 times its index. A ripe type 1 plant on the second grave is slot
    // 8 + 5 + 1 = 14, as the ripe objects follow the seedling, stage 1 and three stage 2 objects.
    const std::size_t first = kPlantsPerGrave * g.index;
    const std::size_t type = static_cast<std::size_t>(std::clamp(g.type, 0, 2));
    Show(ProgressBar, g.index, true);
    if (g.index < progressBar.size() && progressBar[g.index])
        progressBar[g.index]->localScale = {g.distance / growth.ripe, 1, 1};
    // Stages are only ever shown here: the plant object a harvest removes is the one that goes.
    if (g.distance < growth.stage1)
        Show(plants, first + slot(PlantStage::Seedling), true);
    else if (g.distance < growth.stage2)
        Show(plants, first + slot(PlantStage::Stage1), true);
    else if (g.distance < growth.ripe)
        Show(plants, first + slot(PlantStage::Stage2) + type, true);
    else
        Show(plants, first + slot(PlantStage::Ripe) + type, true);
    if (g.distance < growth.ripe) return;
    Show(Buttons, g.index, true);
    // Growth past ripeness is dropped: a type 0 plant at 390000 that gains 50000 is held at
    // 400000.
    g.distance = growth.ripe;
    // One flag serves all three graves, so a second plant ripening in the same visit brings no
    // second notice.
    if (!Notification) {
        Notification = true;
        startRoutine(ShowNoti());
    }
}

void Farm::Harvest1() { Harvest(grave(0)); }
void Farm::Harvest2() { Harvest(grave(1)); }
void Farm::Harvest3() { Harvest(grave(2)); }

void Farm::Harvest(const Grave& g) {
    // Written as a negated >= so that a distance that is not a number is refused too. A grave just
    // harvested has distance 0 and fails here, so a second press pays nothing.
    if (!hub || !(g.distance >= growthOf(g.type).ripe)) return;
    plantDestroy = engine().findWithTag(kPlantTags[g.index]);
    // Ordered by plant type: type 0 pays a clear-screen buff, 1 invincibility, 2 double points.
    int* const buffs[3] = {&hub->ClearScreenBuff, &hub->InvincibilityBuff, &hub->DoublePointsBuff};
    int& buff = *buffs[std::clamp(g.type, 0, 2)];
    // Saturating, so a count already at the largest int stays there and does not overflow.
    buff = engine::saturatingAdd(buff, 1);
    g.distance = 0;
    g.planted = false;
    Show(Buttons, g.index, false);
    if (plantDestroy) plantDestroy->setActive(false);
    // The buff and the emptied grave are in the hub's copy already; its grown distance goes with them.
    SaveDistances();
    if (farmchallenge::CountReachesTarget(*hub, daily::Event::Harvest)) startRoutine(ShowDailyNoti());
}

engine::Routine Farm::ShowNoti() {
    Show(notification, slot(FarmNotice::Ripe), true);
    co_await engine::WaitSeconds{kNoticeSeconds};
    Show(notification, slot(FarmNotice::Ripe), false);
}

engine::Routine Farm::ShowDailyNoti() {
    Show(notification, slot(FarmNotice::ChallengeDone), true);
    co_await engine::WaitSeconds{kNoticeSeconds};
    Show(notification, slot(FarmNotice::ChallengeDone), false);
}
