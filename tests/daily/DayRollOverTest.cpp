/*
 * Checks when the daily record is drawn afresh and what a draw rewrites. A table of last-draw days
 * and todays goes through RollOver, with a counting lambda in place of the random draw, so the
 * result depends on nothing outside the row. The other tests cover the spread of DrawKind and the
 * path that reads today from the device date; both rest on static engine state, which they set
 * before calling.
 */
#include "daily/DayRollOver.h"

#include "daily/DailyRecords.h"

#include <gtest/gtest.h>

namespace {

using dailytest::HubCopy;

TEST(DayRollOver, DrawsOnAnotherDayOfTheMonthAndKeepsTheSameDay) {
    struct Case {
        const char* name;
        float lastDraw;
        int today;
        bool rewarded;
        // On an equal day number a draw needs both a reward and an unfinished tutorial. At 4.5
        // against 5 that same pair draws nothing.
        bool tutorialDone;
        bool draws;
        // Today less the last draw, sign kept: the 1st after the 31st gives 1 - 31 = -30 and still
        // draws.
        float timeDif;
    };
    const Case cases[] = {
        {"the next day", 4, 5, false, true, true, 1},
        {"the next day after a reward", 4, 5, true, true, true, 1},
        {"the 1st after the 31st", 31, 1, false, true, true, -30},
        {"an earlier day number", 20, 19, true, true, true, -1},
        {"the 5th of the next month after the 5th", 5, 5, false, true, false, 0},
        {"the same day after a reward", 5, 5, true, true, false, 0},
        {"the same day after a reward in the tutorial", 5, 5, true, false, true, 0},
        {"the same day unrewarded in the tutorial", 5, 5, false, false, false, 0},
        {"a first start: never drawn", 0, 17, false, false, true, 17},
        // Only an edited save holds a fraction: less than a day apart is the same day, but not equal.
        {"half a day on", 4.5f, 5, true, false, false, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HubCopy record;
        // These differ from what a draw leaves, 11 and 0, so a kept record cannot pass for a
        // redrawn one.
        record.dailyChallenge = 6;
        record.dailyChallengeProgress = 3;
        record.initialLogIn = c.lastDraw;
        record.newChallenge = c.rewarded;
        record.CompletedTutorial = c.tutorialDone;
        int draws = 0;
        const daily::DayCheck check = daily::RollOver(record, c.today, [&draws] {
            ++draws;
            return 11;
        });
        EXPECT_FLOAT_EQ(check.timeNow, float(c.today));
        EXPECT_FLOAT_EQ(check.timeDif, c.timeDif);
        EXPECT_EQ(check.drew, c.draws);
        EXPECT_EQ(draws, c.draws ? 1 : 0) << "a kept day leaves the random sequence alone";
        if (c.draws) {
            EXPECT_EQ(record.dailyChallenge, 11);
            EXPECT_FLOAT_EQ(record.dailyChallengeProgress, 0);
            EXPECT_FLOAT_EQ(record.initialLogIn, float(c.today));
            EXPECT_FALSE(record.newChallenge);
        } else {
            EXPECT_EQ(record.dailyChallenge, 6);
            EXPECT_FLOAT_EQ(record.dailyChallengeProgress, 3);
            EXPECT_FLOAT_EQ(record.initialLogIn, c.lastDraw);
            EXPECT_EQ(record.newChallenge, c.rewarded);
        }
    }
}

TEST(DayRollOver, TodaysDrawIsUniformOverTheThirteenKinds) {
    engine::Random::seed(7);
    int seen[daily::kKindCount] = {};
    for (int i = 0; i < 13000; ++i) {
        const int kind = daily::DrawKind();
        // Stops the test before a bad kind could index outside seen.
        ASSERT_TRUE(daily::isKind(kind)) << kind;
        ++seen[kind];
    }
    // 13000 draws over thirteen kinds average 1000 each; 800 leaves room for chance, and the fixed
    // seed makes the outcome repeatable.
    for (int kind = 0; kind < daily::kKindCount; ++kind)
        EXPECT_GT(seen[kind], 800) << kind;
}

TEST(DayRollOver, TodayComesFromTheDevicesLocalDate) {
    engine::LocalDate::setDayOfMonth(1);
    HubCopy record;
    record.initialLogIn = 31;
    const daily::DayCheck check = daily::RollOverToday(record);
    // Static state: set to 0 before the checks, so that day 1 does not carry into later tests.
    engine::LocalDate::setDayOfMonth(0);
    EXPECT_TRUE(check.drew);
    EXPECT_FLOAT_EQ(record.initialLogIn, 1);
}

} // namespace
