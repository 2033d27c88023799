#include "progress/SettledRecord.h"

#include "platform/Log.h"
#include "progress/ItemFamily.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr ItemFamily kFamilies[] = {ItemFamily::Skin, ItemFamily::Scythe, ItemFamily::Pet, ItemFamily::Theme,
                                    ItemFamily::Furniture};
constexpr std::size_t kItems[] = {7, 7, 7, 4, 3};

struct EquipCase {
    const char* name;
    std::vector<std::size_t> equipped; // items, from 1
    std::size_t expected;
};

// The room, the wardrobe's preview and the run each pick from the flags in their own way: with one
// flag per family they all agree. Several: the highest wins, as the run chooses scythes; none: the
// first, as a new player has.
TEST(SettledRecord, LeavesExactlyOneItemEquippedInEveryFamily) {
    const EquipCase cases[] = {
        {"one", {2}, 2}, {"two", {2, 3}, 3}, {"all", {1, 2, 3}, 3}, {"none", {}, 1}, {"the first", {1}, 1}};
    for (std::size_t f = 0; f < std::size(kFamilies); ++f) {
        for (const EquipCase& c : cases) {
            PlayerData record;
            for (const std::size_t item : c.equipped)
                *equippedFlagFields(record, kFamilies[f])[item - 1] = true;
            settleLoadedRecord(record);
            EquippedFlags expected{};
            expected[c.expected - 1] = true;
            EXPECT_EQ(equippedFlags(record, kFamilies[f]), expected) << "family " << f << ", " << c.name;
        }
        // The highest of a family is its own last item.
        PlayerData record;
        for (bool* flag : equippedFlagFields(record, kFamilies[f]))
            if (flag) *flag = true;
        settleLoadedRecord(record);
        EXPECT_TRUE(equippedFlags(record, kFamilies[f])[kItems[f] - 1]) << "family " << f;
    }
}

TEST(SettledRecord, TheFurnitureSetIsTheEquippedOne) {
    PlayerData none;
    none.furnitureSet = -1;
    settleLoadedRecord(none);
    EXPECT_TRUE(none.furniture1E);
    EXPECT_EQ(none.furnitureSet, 0);

    PlayerData browsing; // saved while the menu showed another page
    browsing.furniture2E = true;
    browsing.furnitureSet = 2;
    settleLoadedRecord(browsing);
    EXPECT_EQ(browsing.furnitureSet, 1);
}

TEST(SettledRecord, FloatsThatAreNotFiniteAreReadAsZeroAndNamedInTheLog) {
    engine::Log::clear();
    engine::Log::setQuiet(true);
    PlayerData record;
    record.initialLogIn = std::numeric_limits<float>::quiet_NaN();
    record.LifetimeDistance = std::numeric_limits<float>::infinity();
    record.record = -std::numeric_limits<float>::infinity();
    record.grave1TotDis = -0.0f;
    record.grave2TotDis = std::numeric_limits<float>::denorm_min();
    record.dailyChallengeProgress = 3;
    settleLoadedRecord(record);
    EXPECT_EQ(record.initialLogIn, 0);
    EXPECT_EQ(record.LifetimeDistance, 0);
    EXPECT_EQ(record.record, 0);
    EXPECT_TRUE(std::signbit(record.grave1TotDis));
    EXPECT_EQ(record.grave2TotDis, std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(record.dailyChallengeProgress, 3);
    EXPECT_EQ(engine::Log::lines(), std::vector<std::string>{"Save file fields not finite, read as 0: record, "
                                                             "LifetimeDistance, initialLogIn"});

    engine::Log::clear();
    settleLoadedRecord(record);
    EXPECT_TRUE(engine::Log::lines().empty());
}

} // namespace
