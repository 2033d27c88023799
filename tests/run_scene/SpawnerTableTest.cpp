// The table of spawn chances written beside the spawner's curve must be what the curve gives.
#include "platform/Numbers.h"
#include "scenes/run/RunTemplates.h"

#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Counts = std::array<int, runtemplates::kSpawnSlots>;

/// How many draws in [0, range) land on each slot, rounded as the spawner rounds.
Counts countDraws(const engine::Curve& curve, int range) {
    Counts counts{};
    for (int t = 0; t < range; ++t) {
        const int slot = engine::roundToInt(engine::roundHalfEven(curve.evaluate(float(t))));
        EXPECT_GE(slot, 0) << "draw " << t;
        EXPECT_LT(slot, runtemplates::kSpawnSlots) << "draw " << t;
        if (slot >= 0 && slot < runtemplates::kSpawnSlots) ++counts[size_t(slot)];
    }
    return counts;
}

struct Row {
    std::string kind;
    int early;
    int late;
};

/// The rows "//   kind   N/90   M/100" of the comment, in order.
std::vector<Row> tableInSource() {
    std::ifstream in(RUN_TEMPLATES_SOURCE);
    std::vector<Row> rows;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string slashes, early, late;
        Row row;
        if (!(words >> slashes >> row.kind >> early >> late) || slashes != "//") continue;
        if (!early.ends_with("/90") || !late.ends_with("/100")) continue;
        row.early = std::stoi(early);
        row.late = std::stoi(late);
        rows.push_back(row);
    }
    return rows;
}

TEST(SpawnerTable, CommentMatchesTheCurveAtBothRanges) {
    const std::vector<Row> rows = tableInSource();
    ASSERT_EQ(rows.size(), size_t(runtemplates::kSpawnSlots)) << "table not found in " << RUN_TEMPLATES_SOURCE;
    const engine::Curve curve = runtemplates::spawnerCurve();
    const Counts early = countDraws(curve, 90);
    const Counts late = countDraws(curve, 100);
    for (size_t slot = 0; slot < rows.size(); ++slot) {
        EXPECT_EQ(rows[slot].early, early[slot]) << rows[slot].kind << " at distance 0";
        EXPECT_EQ(rows[slot].late, late[slot]) << rows[slot].kind << " at distance 100000";
    }
}

TEST(SpawnerTable, SpecialSoulsAreRareEarlyAndCommonerLater) {
    const engine::Curve curve = runtemplates::spawnerCurve();
    const Counts early = countDraws(curve, 90);
    const Counts late = countDraws(curve, 100);
    using K = runtemplates::SpawnKind;
    for (const K kind : {K::ArmoredSoul, K::MoneySoul, K::SwindlerSoul}) {
        const size_t slot = size_t(kind);
        EXPECT_GT(early[slot], 0) << "every special soul can come from the start";
        // Per draw, not per count: the later range has ten more draws, all of them special souls.
        EXPECT_LT(early[slot] * 100, late[slot] * 90) << "slot " << slot;
    }
    const int hazards = early[size_t(K::Obstacle)] + early[size_t(K::Clock)] + early[size_t(K::Jester)];
    EXPECT_EQ(hazards, late[size_t(K::Obstacle)] + late[size_t(K::Clock)] + late[size_t(K::Jester)])
        << "the widened range brings special souls only";
}

} // namespace
