#pragma once
#include "daily/ChallengeKinds.h"
#include "platform/LocalDate.h"
#include "platform/Random.h"

namespace daily {

/// What the day roll-over found; the hub keeps the two numbers as `timeNow` and `timeDif`.
struct DayCheck {
    float timeNow = 0; ///< today's day of the month
    float timeDif = 0; ///< today's day less the day of the last draw
    bool drew = false; ///< a new challenge was drawn
};

/// A uniform kind from the app's random generator: the draw the hub makes.
inline int DrawKind() { return engine::Random::range(0, kKindCount); }

/// The day roll-over at hub start, on the hub's working copy. A different day of the month draws a
/// new challenge, completed or not; the same day keeps it, except that a rewarded challenge is drawn
/// again while the tutorial is not complete. Only the day of the month is compared: the same day
/// number a month later keeps the old challenge and its progress. drawKind is called only when a
/// draw is due, so a day that keeps its challenge leaves the random sequence alone.
template <class Record, class Draw> DayCheck RollOver(Record& record, int today, Draw&& drawKind) {
    DayCheck check;
    check.timeNow = float(today);
    check.timeDif = check.timeNow - record.initialLogIn;
    const bool otherDay = check.timeDif >= 1 || check.timeDif < 0;
    const bool redrawSameDay = check.timeDif == 0 && record.newChallenge && !record.CompletedTutorial;
    if (!otherDay && !redrawSameDay) return check;
    record.dailyChallenge = drawKind();
    record.dailyChallengeProgress = 0;
    record.initialLogIn = check.timeNow;
    record.newChallenge = false;
    check.drew = true;
    return check;
}

/// The roll-over as the hub makes it: the device's day of the month and the app's random generator.
template <class Record> DayCheck RollOverToday(Record& record) {
    return RollOver(record, engine::LocalDate::dayOfMonth(), DrawKind);
}

} // namespace daily
