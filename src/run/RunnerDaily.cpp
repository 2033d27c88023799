#include "daily/DailyChallenge.h"
#include "daily/ThemeUnlocks.h"
#include "progress/GameController.h"
#include "run/RunnerController.h"

namespace {

/// How long a notice stays up, in scaled time.
constexpr float kNoticeSeconds = 3;

} // namespace

void RunnerController::DailyChallenges() {
    if (daily::RewardCheck(Progress())) ShowNotification(RunNotice::ChallengeDone);
}

void RunnerController::Notifications() {
    daily::UnlockThemes(Progress(), [this](int) { ShowNotification(RunNotice::ThemeUnlocked); });
}

void RunnerController::ShowNotification(RunNotice message) {
    for (const RunNotice line : {RunNotice::Idle, RunNotice::ChallengeDone, RunNotice::ThemeUnlocked})
        Show(notifications, slot(line), line == message);
    startRoutine(Notification());
}

engine::Routine RunnerController::Notification() {
    // Each notice hides the banner three seconds after its own start, even under a later notice; a
    // routine stopped at death hides it there instead.
    return Notice(notifications.empty() ? nullptr : notifications[slot(RunNotice::Banner)], kNoticeSeconds);
}
