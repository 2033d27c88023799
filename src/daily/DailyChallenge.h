#pragma once
// The rules of the day's challenge, for any record with the saved field names: the live progress state
// (which the run counts on) and the hub's working copy (which the farm counts on). The two never count
// at the same time, so each rule acts on the one record it is given.
#include "daily/ChallengeKinds.h"
#include "daily/Purse.h"
#include "platform/Numbers.h"

namespace daily {

/// The kind the record's challenge is, or null for a number that names none.
template <class Record> constexpr const Kind* CurrentKind(const Record& record) {
    return isKind(record.dailyChallenge) ? &kKinds[size_t(record.dailyChallenge)] : nullptr;
}

/// The counting rule: adds amount to the progress when the current challenge counts event and has
/// not been rewarded yet. Call it where the event happens, with 1 for a single event or the run's
/// distance or souls at its end.
template <class Record> void Count(Record& record, Event event, float amount) {
    const Kind* kind = CurrentKind(record);
    if (!kind || record.newChallenge || !kind->counts.has(event)) return;
    record.dailyChallengeProgress += amount;
}

/// The single-run reset, at every end of a run (try again, back to the hub, quit from the pause
/// menu): a challenge that must be met within one run and was not starts over.
template <class Record> void SingleRunReset(Record& record) {
    const Kind* kind = CurrentKind(record);
    if (kind && kind->singleRun && !record.newChallenge) record.dailyChallengeProgress = 0;
}

/// The reward check: once the progress reaches the target, pays the kind's reward and marks the
/// challenge rewarded, which stops all counting until the next draw. True exactly when it paid, so
/// that the caller can show its notice. Souls and buffs are held at the int limit rather than wrap.
template <class Record> bool RewardCheck(Record& record) {
    const Kind* kind = CurrentKind(record);
    if (!kind || record.newChallenge || !(record.dailyChallengeProgress >= kind->target)) return false;
    int32_t& souls = Purse(record);
    souls = engine::saturatingAdd(souls, kind->reward.souls);
    record.ClearScreenBuff = engine::saturatingAdd(record.ClearScreenBuff, kind->reward.clearScreenBuffs);
    record.InvincibilityBuff = engine::saturatingAdd(record.InvincibilityBuff, kind->reward.invincibilityBuffs);
    record.newChallenge = true;
    return true;
}

} // namespace daily
