#pragma once
// The two shapes of record the daily rules work on: the saved names (the saved record, as the live
// progress state has them) and the hub's working copy, whose soul count is `Coins`.
#include "progress/PlayerData.h"
#include "progress/SavedFields.h"

namespace dailytest {

/// The hub's working copy, generated from the saved table as the hub's is.
struct HubCopy {
#define DUSKVALE_DECLARE_HUB_FIELD(type, name, hubName) type hubName{};
    DUSKVALE_SAVED_FIELDS(DUSKVALE_DECLARE_HUB_FIELD)
#undef DUSKVALE_DECLARE_HUB_FIELD
};

/// A record on the given kind, not yet rewarded, with the given progress.
template <class Record> Record onKind(int kind, float progress = 0) {
    Record r;
    r.dailyChallenge = kind;
    r.dailyChallengeProgress = progress;
    return r;
}

} // namespace dailytest
