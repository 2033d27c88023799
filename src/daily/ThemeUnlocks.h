#pragma once

namespace daily {

/// Lifetime distance at which theme 2 is unlocked for good.
inline constexpr float kTheme2Distance = 5000000;
/// Lifetime distance at which theme 3 is unlocked for good.
inline constexpr float kTheme3Distance = 10000000;

/// Unlocks theme 2, then theme 3, once the record's lifetime distance has reached its threshold, and
/// calls onUnlock(theme) for each theme unlocked by this call. For any record with the saved names:
/// the run checks the live progress state on every step, the hub its working copy at its start.
template <class Record, class OnUnlock> void UnlockThemes(Record& record, OnUnlock&& onUnlock) {
    if (record.LifetimeDistance >= kTheme2Distance && !record.theme2P) {
        record.theme2P = true;
        onUnlock(2);
    }
    if (record.LifetimeDistance >= kTheme3Distance && !record.theme3P) {
        record.theme3P = true;
        onUnlock(3);
    }
}

} // namespace daily
