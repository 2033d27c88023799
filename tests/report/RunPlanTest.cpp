// The report's plan: which runs it plays, how they are sliced, and their lines read back.
#include "tools/sim/report/RunPlan.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The seed is fixed so that the runs are the same each time. Not to be confused with
// report::planOf, which reads a plan back from a parsed line.
report::Plan planOf(int runs, std::vector<int> skills) {
    report::Plan plan;
    plan.firstSeed = 42;
    plan.runs = runs;
    plan.skills = std::move(skills);
    return plan;
}

TEST(RunPlan, FortyNineRunsCoverEveryPairOfPetAndScytheAndEveryTheme) {
    std::set<std::pair<int, int>> pairs;
    std::set<int> themes, seeds;
    for (const report::PlannedRun& run : report::plannedRuns(planOf(49, {1}))) {
        pairs.insert({run.pet, run.scythe});
        themes.insert(run.theme);
        // The remainder fits an int, and seeds with different remainders are different seeds, so
        // 49 distinct values prove 49 distinct seeds.
        seeds.insert(int(run.seed % 1000003));
    }
    // Seven pets by seven scythes make 49 pairs, so with 49 runs no pair may come twice.
    EXPECT_EQ(pairs.size(), 49u);
    EXPECT_EQ(themes, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(seeds.size(), 49u);
}

TEST(RunPlan, EverySkillPlaysTheSameRunsAndTheSlicesShareThemOutExactly) {
    const auto runs = report::plannedRuns(planOf(10, {1, 7}));
    ASSERT_EQ(runs.size(), 20u);
    // The plan lists skill after skill: runs 0 to 9 are skill 1 and 10 to 19 skill 7, so run i and
    // run 10 + i must be the same game.
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(runs[i].seed, runs[10 + i].seed);
        EXPECT_EQ(runs[i].pet, runs[10 + i].pet);
    }
    // 25 slices are more than the 20 runs, so some must come out empty without losing a run.
    for (const int shards : {1, 3, 7, 25}) {
        std::multiset<std::pair<int, int>> seen;
        for (int k = 1; k <= shards; ++k)
            for (const report::PlannedRun& run : report::sliceOf(runs, k, shards))
                seen.insert({run.skill, run.index});
        EXPECT_EQ(seen.size(), runs.size()) << shards;
        // The multiset's size shows that the slices hold 20 runs in total, the set's that none of
        // them is a repeat; together nothing is missing or played twice.
        EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), runs.size()) << shards;
    }
}

TEST(RunPlan, APlayedRunAndThePlanReadBackAsWritten) {
    report::PlayedRun run;
    // The seed is 59 below 2 to the 64th, which a double cannot hold exactly, so a seed passed
    // through one would change.
    run.planned = {4, 7, 18446744073709551557ULL, 3, 5, 2};
    run.record.number = 8;
    run.record.seconds = 123.45;
    run.record.distance = 98765;
    run.record.score = 321;
    run.record.moneySouls = 4;
    run.record.jestersHit = 2;
    run.record.invincibilityUsed = 1;
    run.record.revived = true;
    run.record.killedByObstacle = true;
    const auto line = report::parse(report::runLine(run));
    ASSERT_TRUE(line);
    const auto back = report::runOf(*line);
    ASSERT_TRUE(back);
    EXPECT_EQ(report::runLine(*back), report::runLine(run));
    // Checked apart from the lines, since a seed spoiled on the first writing could still give two
    // equal lines.
    EXPECT_EQ(back->planned.seed, run.planned.seed);

    const report::Plan plan = planOf(12, {1, 10});
    const auto head = report::parse(report::planLine(plan));
    ASSERT_TRUE(head);
    EXPECT_EQ(report::planOf(*head), plan);
    EXPECT_FALSE(report::planOf(*line));
}

TEST(Json, ReadsWhatItWritesAndRefusesBrokenText) {
    const std::string text = R"({"a":[1,2.5,-3e-07],"b":{"c":"x\"y","d":true,"e":null},"f":[]})";
    const auto value = report::parse(text);
    ASSERT_TRUE(value);
    // Byte for byte: the order of the keys, the escaped quote and the form of -3e-07 all have to
    // survive.
    EXPECT_EQ(report::write(*value), text);
    EXPECT_EQ(report::parse(report::write(*value, true)).has_value(), true);
    for (const char* broken : {"", "{", "[1,]", "{\"a\"}", "{\"a\":1} x", "\"open"})
        EXPECT_FALSE(report::parse(broken)) << broken;
}

} // namespace
