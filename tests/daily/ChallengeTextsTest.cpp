/*
 * Checks the wording shown for daily challenges: the task text, the reward line and the grouping
 * of large numbers. The first two are looked up by kind number and give an empty string for a
 * number outside the table.
 */
#include "daily/ChallengeTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(ChallengeTexts, EachNamesItsTargetFromTheKindsTable) {
    // Indexed by kind, so the order is that of the kinds; a new kind needs its text added here.
    const char* expected[daily::kKindCount] = {
        "Use your pet's ability 2 times in one run",
        "Use your pet's ability 5 times",
        "Travel 200,000 in one run",
        "Travel 750,000 in total",
        "Gather 150 souls in one run; every buff you use counts as one",
        "Gather 1,000 souls in total",
        "Collect 5 special souls",
        "Collect 3 special souls in one run; every buff you use counts as one",
        "Harvest 1 plant on the farm",
        "Harvest 3 plants on the farm",
        "Use 1 buff",
        "Use 5 buffs",
        "Plant 2 special souls on the farm",
    };
    for (int kind = 0; kind < daily::kKindCount; ++kind)
        EXPECT_EQ(daily::ChallengeText(kind), expected[kind]);
    // With thirteen kinds, 0 to 12, these are the first numbers past either end.
    EXPECT_EQ(daily::ChallengeText(13), "");
    EXPECT_EQ(daily::ChallengeText(-1), "");
}

TEST(ChallengeTexts, TheRewardLineNamesEveryPartOfTheReward) {
    EXPECT_EQ(daily::RewardText(0), "Reward: 200 souls");
    EXPECT_EQ(daily::RewardText(1), "Reward: 1 clear-screen buff");
    EXPECT_EQ(daily::RewardText(5), "Reward: 200 souls and 1 invincibility buff");
    EXPECT_EQ(daily::RewardText(13), "");
}

TEST(ChallengeTexts, GroupsThousands) {
    // Covers both sides of the first comma, two commas, and a sign that must not be counted as a
    // digit.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {200000, "200,000"}, {1234567, "1,234,567"}, {-4500, "-4,500"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(daily::GroupedNumber(value), text);
}

} // namespace
