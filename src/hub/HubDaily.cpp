// The hub's side of the daily challenge: the day's draw when the hub starts, the reward check on every
// physics step, the panel that shows the challenge, and the hub's notice. All of it acts on the working
// copy; the panel's own components read the progress state, which the copy-back keeps in step.
#include "daily/DailyChallenge.h"
#include "daily/DayRollOver.h"
#include "hub/HubController.h"
#include "platform/Time.h"
#include "progress/GameController.h"

namespace {

/// How long the panel's "Out" animation plays before the panel is hidden.
constexpr float kPanelOutSeconds = 0.25f;
/// How long the hub's notice stays up.
constexpr float kNoticeSeconds = 3;

} // namespace

void HubController::RollOverDay() {
    const daily::DayCheck check = daily::RollOverToday(*this);
    timeNow = check.timeNow;
    timeDif = check.timeDif;
    // A return start opens the panel before this draw, and the panel reads the progress state when it
    // first shows: the new day's challenge must be there by then, not one physics step later.
    if (check.drew && CompletedTutorial) copySavedFieldsFromHub(*this, Progress());
}

void HubController::DailyChallenges() { daily::RewardCheck(*this); }

void HubController::OpenDailyChallenge() {
    showDaily = true;
    Show(dailyCtrl, true);
    ShowUI(HubSlot::MainMenu, false);
}

void HubController::CloseDailyChallenge() { startRoutine(closeDaily()); }

engine::Routine HubController::closeDaily() {
    showDaily = false;
    if (dailyMenu) dailyMenu->setTrigger("Out");
    co_await engine::WaitSeconds{kPanelOutSeconds};
    Show(dailyCtrl, false);
    // The main menu was back within reach while the panel sank: a view opened meanwhile keeps it hidden.
    if (!SubViewOpen()) ShowUI(HubSlot::MainMenu, true);
}

engine::Routine HubController::ShowNoti() {
    Show(noti, true);
    co_await engine::WaitSeconds{kNoticeSeconds};
    Show(noti, false);
}
