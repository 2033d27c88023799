#include "progress/ItemFamily.h"

#include "progress/PlayerData.h"

#include <gtest/gtest.h>
#include <string>
#include <type_traits>

namespace {

struct FamilyCase {
    ItemFamily family;
    const char* prefix;
    std::size_t items;
};

constexpr FamilyCase kFamilies[] = {
    {ItemFamily::Skin, "skin", 7},   {ItemFamily::Scythe, "scythe", 7},       {ItemFamily::Pet, "pet", 7},
    {ItemFamily::Theme, "theme", 4}, {ItemFamily::Furniture, "furniture", 3},
};

/// A record with only the saved flag of that name set, found by its name in the saved field table.
PlayerData withOnlyFlag(const std::string& name) {
    PlayerData record;
    bool found = false;
    forEachSavedField(record, [&](std::string_view field, auto& value) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, bool>) {
            if (field == name) value = found = true;
        }
    });
    EXPECT_TRUE(found) << name;
    return record;
}

// Each item's own flag, and no other, lights its slot: a flag read twice or for the wrong number
// would equip the wrong reaper, scythe or pet.
TEST(ItemFamily, EachEquippedFlagLightsItsItemsSlotAlone) {
    for (const FamilyCase& c : kFamilies) {
        EXPECT_EQ(equippedFlags(PlayerData{}, c.family), EquippedFlags{}) << c.prefix;
        for (std::size_t n = 1; n <= c.items; ++n) {
            const std::string name = c.prefix + std::to_string(n) + "E";
            EquippedFlags expected{};
            expected[n - 1] = true;
            EXPECT_EQ(equippedFlags(withOnlyFlag(name), c.family), expected) << name;
        }
    }
}

} // namespace
