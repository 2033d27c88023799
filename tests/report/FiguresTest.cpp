// The report's figures from hand-made runs: the statistics, the groups and the economy.
#include "tools/sim/report/Figures.h"

#include "daily/ThemeUnlocks.h"
#include "hub/Store.h"
#include "tools/sim/report/Compare.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const report::Json& at(const report::Json& j, const char* key) {
    const report::Json* f = j.find(key);
    EXPECT_TRUE(f) << key;
    // Static so that the reference returned for a missing key stays valid. The failure is recorded
    // and the test goes on with an empty value instead of reading through null.
    static const report::Json none;
    return f ? *f : none;
}

/// Runs at one skill whose score and distance grow with the index: a median that is easy to know.
std::vector<report::PlayedRun> runs(int count, double scale = 1) {
    // Run i lasts i + 1 minutes and scores 100 for each of them, so five runs score 100 to 500
    // with a median of 300. Pets go round from 1 to 7 and themes from 1 to 4. A scale changes
    // score and distance but not the time.
    std::vector<report::PlayedRun> out;
    for (int i = 0; i < count; ++i) {
        report::PlayedRun r;
        r.planned = {1, i, uint64_t(i), i % 7 + 1, 1, i % 4 + 1};
        r.record.seconds = 60.0 * (i + 1);
        r.record.score = int(scale * 100 * (i + 1));
        r.record.distance = float(scale * 1000 * (i + 1));
        // Even indices end at an obstacle: of five runs these are 0, 2 and 4, the count of 3
        // expected below.
        r.record.killedByObstacle = i % 2 == 0;
        out.push_back(r);
    }
    return out;
}

// The count must match that of runs(), and the one skill, 1, is the one those runs are marked
// with.
report::Plan plan(int count) {
    report::Plan p;
    p.runs = count;
    p.skills = {1};
    return p;
}

TEST(Figures, SumUpTheRunsWhateverTheirOrder) {
    auto played = runs(5);
    const report::Json figures = report::figuresOf(plan(5), played);
    std::reverse(played.begin(), played.end());
    // Comparing the written text covers the whole report at once, so a figure that depends on the
    // order of the runs fails here.
    EXPECT_EQ(report::write(report::figuresOf(plan(5), played)), report::write(figures));

    const report::Json& overall = at(at(figures, "skills").items.at(0), "overall");
    EXPECT_EQ(overall.numberAt("runs"), 5);
    EXPECT_EQ(at(overall, "souls").numberAt("median"), 300);
    EXPECT_EQ(at(overall, "souls").numberAt("q1"), 200);
    EXPECT_EQ(at(overall, "minutes").numberAt("max"), 5);
    EXPECT_EQ(at(overall, "soulsPerMinute").numberAt("mean"), 100);
    EXPECT_EQ(at(overall, "endedByObstacle").numberAt("count"), 3);
    // Each pet's group holds its runs alone: pets 1 to 5 one run each, 6 and 7 none.
    const auto& pets = at(at(figures, "skills").items.at(0), "byPet").items;
    ASSERT_EQ(pets.size(), 7u);
    EXPECT_EQ(at(pets[2], "figures").numberAt("runs"), 1);
    EXPECT_EQ(at(at(pets[2], "figures"), "souls").numberAt("median"), 300);
    EXPECT_EQ(at(pets[6], "figures").numberAt("runs"), 0);
}

TEST(Figures, TheEconomyCountsRunsOfTheMedianRunAtTheHubsOwnPrices) {
    const report::Json figures = report::figuresOf(plan(5), runs(5));
    const report::Json& economy = at(at(figures, "skills").items.at(0), "economy");
    EXPECT_EQ(economy.numberAt("medianSouls"), 300);
    const report::Json& first = at(economy, "purchases").items.at(0);
    EXPECT_EQ(at(first, "what").text, "skin 2");
    EXPECT_EQ(first.numberAt("price"), Store::Price(ItemFamily::Skin, 2));
    // Part of a run counts as a whole one: at 300 souls a run, a price of 1000 would take 3.33
    // runs, so 4. Themes are reckoned the same way from the median distance, 3000.
    EXPECT_EQ(first.numberAt("runs"), std::ceil(Store::Price(ItemFamily::Skin, 2) / 300.0));
    const report::Json& theme2 = at(economy, "themeUnlocks").items.at(0);
    EXPECT_EQ(theme2.numberAt("runs"), std::ceil(daily::kTheme2Distance / 3000.0));
    // A median run that brings nothing never affords anything.
    auto empty = runs(1, 0);
    const report::Json none = report::figuresOf(plan(1), empty);
    const auto& item = at(at(at(none, "skills").items.at(0), "economy"), "purchases").items.at(0);
    EXPECT_EQ(at(item, "runs").type, report::Json::Type::Null);
}

TEST(Compare, FlagsAChangeBeyondTheNoiseAndNothingBetweenEqualReports) {
    const report::Json before = report::figuresOf(plan(40), runs(40));
    EXPECT_EQ(report::compare(before, before).find("CHANGED"), std::string::npos);
    // Doubling the scale moves the mean score of the 40 runs from 2050 to 4100, far more than
    // chance would explain.
    const std::string doubled = report::compare(before, report::figuresOf(plan(40), runs(40, 2)));
    // The spaces are the column's padding; they keep this from matching soulsPerMinute, and they
    // tie the test to the table's width.
    EXPECT_NE(doubled.find("souls                "), std::string::npos);
    EXPECT_NE(doubled.find("CHANGED"), std::string::npos);
}

} // namespace
