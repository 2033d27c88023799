#pragma once
// The farm's share of the day's challenge: harvests and plantings are counted on the hub's working copy
// by the one counting rule, and the farm's notices come up at the count that meets the target.
#include "daily/DailyChallenge.h"

namespace farmchallenge {

/// Counts one farm event on record; true when this very count brought the progress to exactly the
/// kind's target (one harvest for kind 8, three for kind 9, two plantings for kind 12). A challenge
/// already rewarded counts nothing and so never brings its notice back.
template <class Record> bool CountReachesTarget(Record& record, daily::Event event) {
    const float before = record.dailyChallengeProgress;
    daily::Count(record, event, 1);
    const daily::Kind* kind = daily::CurrentKind(record);
    return kind && record.dailyChallengeProgress != before && record.dailyChallengeProgress == kind->target;
}

} // namespace farmchallenge
