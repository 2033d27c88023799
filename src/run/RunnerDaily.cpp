#include "daily/DailyChallenge.h"
#include "daily/ThemeUnlocks.h"
#include "progress/GameController.h"
#include "run/RunnerController.h"

namespace {

/// The slots of `notifications`.
enum NoticeSlot : size_t { kBanner = 0, kIdle = 1, kChallengeDone = 2, kThemeUnlocked = 3 };

/// How long a notice stays up, in scaled time.
constexpr float kNoticeSeconds = 3;

} // namespace

void RunnerController::DailyChallenges() {
    if (daily::RewardCheck(Progress())) ShowNotification(kChallengeDone);
}

void RunnerController::Notifications() {
    daily::UnlockThemes(Progress(), [this](int) { ShowNotification(kThemeUnlocked); });
}

void RunnerController::ShowNotification(size_t message) {
    for (const size_t slot : {kIdle, kChallengeDone, kThemeUnlocked})
        Show(notifications, slot, slot == message);
    startRoutine(Notification());
}

engine::Routine RunnerController::Notification() {
    // Each notice hides the banner three seconds after its own start, even under a later notice; a
    // routine stopped at death hides it there instead.
    return Notice(notifications.empty() ? nullptr : notifications[kBanner], kNoticeSeconds);
}
