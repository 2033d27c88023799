/*
 * Exercises the daily challenge rules and the theme unlocks on plain records, with no engine or
 * scene. A record carries the day's kind, its progress and a rewarded flag: events add to the
 * progress, a run's reset clears some kinds, and the reward check pays once and sets the flag,
 * which stops further counting. The rules are templates over the record type, so the reward table
 * is run on both the saved record and the hub's copy.
 */
#include "daily/DailyChallenge.h"
#include "daily/DailyRecords.h"
#include "daily/ThemeUnlocks.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using daily::Event;
using dailytest::HubCopy;
using dailytest::onKind;

TEST(DailyCount, EachEventCountsForExactlyItsKinds) {
    struct Case {
        Event event;
        std::set<int> kinds;
    };
    // Kinds 4 and 7 appear under two events: a used buff also counts towards their soul targets.
    const Case cases[] = {
        {Event::PetAbility, {0, 1}},       {Event::RunDistance, {2, 3}}, {Event::RunScore, {4, 5}},
        {Event::BuffUsed, {4, 7, 10, 11}}, {Event::SpecialSoul, {6, 7}}, {Event::Harvest, {8, 9}},
        {Event::Planting, {12}},
    };
    for (const Case& c : cases) {
        // Goes through the kinds an event must leave alone as well as its own. Starting at 10 and
        // adding 2.5 tells adding (12.5) from replacing (2.5) and from no change (10).
        for (int kind = 0; kind < daily::kKindCount; ++kind) {
            SCOPED_TRACE(testing::Message() << "event " << int(c.event) << ", kind " << kind);
            PlayerData record = onKind<PlayerData>(kind, 10);
            daily::Count(record, c.event, 2.5f);
            EXPECT_FLOAT_EQ(record.dailyChallengeProgress, c.kinds.count(kind) ? 12.5f : 10);
        }
    }
}

TEST(DailyCount, NothingCountsOnceRewardedOrForANumberThatNamesNoKind) {
    PlayerData rewarded = onKind<PlayerData>(0, 2);
    rewarded.newChallenge = true;
    daily::Count(rewarded, Event::PetAbility, 1);
    EXPECT_FLOAT_EQ(rewarded.dailyChallengeProgress, 2);
    // One below the table, one past its end, and the largest int, so a stray number must be
    // refused before it is used as an index.
    for (const int stray : {-1, 13, INT_MAX}) {
        PlayerData record = onKind<PlayerData>(stray, 0);
        for (const Event e : {Event::PetAbility, Event::RunDistance, Event::BuffUsed, Event::Planting})
            daily::Count(record, e, 1);
        EXPECT_FLOAT_EQ(record.dailyChallengeProgress, 0) << stray;
        EXPECT_FALSE(daily::RewardCheck(record)) << stray;
    }
}

TEST(DailySingleRunReset, ClearsOnlyTheUnrewardedOneRunKinds) {
    // The kinds whose target must be reached within one run; the others keep their progress from
    // run to run.
    const std::set<int> oneRun = {0, 2, 4, 7};
    for (int kind = 0; kind < daily::kKindCount; ++kind) {
        for (const bool rewarded : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << (rewarded ? ", rewarded" : ""));
            PlayerData record = onKind<PlayerData>(kind, 7);
            record.newChallenge = rewarded;
            daily::SingleRunReset(record);
            // A rewarded one-run kind keeps its 7 as well, so the reset must look at the flag and
            // not just the kind.
            EXPECT_FLOAT_EQ(record.dailyChallengeProgress, oneRun.count(kind) && !rewarded ? 0 : 7);
        }
    }
}

// One row of the expected rewards: the kind, the progress that earns it, then the souls and the
// two sorts of buff it pays.
struct Paid {
    int kind;
    float target;
    int souls, clearScreen, invincibility;
};
const Paid kPaid[] = {
    {0, 2, 200, 0, 0},    {1, 5, 0, 1, 0},   {2, 200000, 0, 0, 1}, {3, 750000, 250, 0, 0}, {4, 150, 150, 0, 0},
    {5, 1000, 200, 0, 1}, {6, 5, 500, 0, 0}, {7, 3, 300, 0, 0},    {8, 1, 200, 0, 0},      {9, 3, 500, 0, 0},
    {10, 1, 150, 0, 0},   {11, 5, 0, 0, 1},  {12, 2, 200, 0, 0},
};

/// The reward check on either record: exactly at the target pays once, just short pays nothing.
template <class Record> void checkRewards() {
    for (const Paid& p : kPaid) {
        SCOPED_TRACE(testing::Message() << "kind " << p.kind);
        // The largest float below the target: for 200000 that is 199999.984375, so a check that
        // rounds would pay too early and fail here.
        Record shortOf = onKind<Record>(p.kind, std::nextafter(p.target, 0.0f));
        EXPECT_FALSE(daily::RewardCheck(shortOf));
        EXPECT_FALSE(shortOf.newChallenge);
        EXPECT_EQ(daily::Purse(shortOf), 0);

        Record at = onKind<Record>(p.kind, p.target);
        // The balances start at different non-zero values, so a reward that overwrites instead of
        // adding, or lands in the wrong field, shows up.
        daily::Purse(at) = 10;
        at.ClearScreenBuff = 1;
        at.InvincibilityBuff = 2;
        at.DoublePointsBuff = 3;
        EXPECT_TRUE(daily::RewardCheck(at));
        EXPECT_TRUE(at.newChallenge);
        // The progress is still at the target, so the flag alone prevents the second payment.
        EXPECT_FALSE(daily::RewardCheck(at)) << "paid once";
        EXPECT_EQ(daily::Purse(at), 10 + p.souls);
        EXPECT_EQ(at.ClearScreenBuff, 1 + p.clearScreen);
        EXPECT_EQ(at.InvincibilityBuff, 2 + p.invincibility);
        EXPECT_EQ(at.DoublePointsBuff, 3) << "no kind pays double souls";
        EXPECT_FLOAT_EQ(at.dailyChallengeProgress, p.target) << "the progress stays as it was";
    }
}

TEST(DailyRewardCheck, PaysEachKindsRewardOnceAtItsTargetOnTheProgressState) { checkRewards<PlayerData>(); }

TEST(DailyRewardCheck, PaysIntoTheHubsCoinsOnItsWorkingCopy) { checkRewards<HubCopy>(); }

TEST(DailyRewardCheck, AFullPurseOrBuffCountStaysAtTheLimit) {
    PlayerData record = onKind<PlayerData>(5, 5000);
    // Kind 5 pays 200 souls and 1 invincibility buff. Only 50 souls still fit and the buff count
    // is already full, so plain addition would overflow both; the reward still counts as paid.
    record.coins = INT_MAX - 50;
    record.InvincibilityBuff = INT_MAX;
    EXPECT_TRUE(daily::RewardCheck(record));
    EXPECT_EQ(record.coins, INT_MAX);
    EXPECT_EQ(record.InvincibilityBuff, INT_MAX);
}

TEST(ThemeUnlocks, EachThemeOpensOnceAtItsLifetimeDistance) {
    struct Case {
        float lifetime;
        bool theme2Before, theme3Before;
        std::vector<int> unlocked;
        bool theme2After, theme3After;
    };
    // 4999999.5 and 9999999 are the nearest floats below the two thresholds. The fifth row passes
    // both at once and must open both themes in one call; the last has both open already and must
    // report nothing.
    const Case cases[] = {
        {4999999.5f, false, false, {}, false, false}, {5000000, false, false, {2}, true, false},
        {9999999, true, false, {}, true, false},      {10000000, true, false, {3}, true, true},
        {10000000, false, false, {2, 3}, true, true}, {20000000, true, true, {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lifetime);
        HubCopy record;
        record.LifetimeDistance = c.lifetime;
        record.theme2P = c.theme2Before;
        record.theme3P = c.theme3Before;
        std::vector<int> unlocked;
        // The callback receives the number of each newly opened theme, and the comparison below
        // also fixes the order, 2 before 3.
        daily::UnlockThemes(record, [&](int theme) { unlocked.push_back(theme); });
        EXPECT_EQ(unlocked, c.unlocked);
        EXPECT_EQ(record.theme2P, c.theme2After);
        EXPECT_EQ(record.theme3P, c.theme3After);
    }
}

} // namespace
