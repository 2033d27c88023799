#include "progress/SavedFields.h"

#include "ProgressTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Stand-ins for the live progress state (saved fields plus ones that only live while the app runs) and
// for the hub's working copy, built from the same table the game uses.
struct LiveState {
    float distanceTravelledForPlant = 12.5f;
#define DUSKVALE_LIVE_FIELD(type, name, hubName) type name{};
    DUSKVALE_SAVED_FIELDS(DUSKVALE_LIVE_FIELD)
#undef DUSKVALE_LIVE_FIELD
    bool PlayIntro = true;
    int32_t deaths = 2;
};

struct HubCopy {
#define DUSKVALE_HUB_FIELD(type, name, hubName) type hubName{};
    DUSKVALE_SAVED_FIELDS(DUSKVALE_HUB_FIELD)
#undef DUSKVALE_HUB_FIELD
};

TEST(SavedFields, CopiesEveryFieldAndLeavesTheRest) {
    LiveState live;
    copySavedFields(distinctRecord(), live);
    PlayerData back;
    copySavedFields(live, back);
    EXPECT_EQ(savedBits(back), savedBits(distinctRecord()));
    EXPECT_EQ(live.distanceTravelledForPlant, 12.5f);
    EXPECT_TRUE(live.PlayIntro);
    EXPECT_EQ(live.deaths, 2);
}

TEST(SavedFields, HubCopyCarriesTheSoulCountUnderItsOwnName) {
    HubCopy hub;
    copySavedFieldsToHub(distinctRecord(), hub);
    EXPECT_EQ(hub.Coins, distinctRecord().coins);
    PlayerData back;
    copySavedFieldsFromHub(hub, back);
    EXPECT_EQ(savedBits(back), savedBits(distinctRecord()));
}

TEST(SavedFields, TableHoldsTheRecordsTypesInFileOrder) {
    std::size_t ints = 0, floats = 0, bools = 0;
    std::vector<std::string> names;
    const PlayerData record;
    forEachSavedField(record, [&](std::string_view name, const auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        ints += std::is_same_v<T, int32_t>;
        floats += std::is_same_v<T, float>;
        bools += std::is_same_v<T, bool>;
        names.emplace_back(name);
    });
    EXPECT_EQ(ints, 12u);
    EXPECT_EQ(floats, 7u);
    EXPECT_EQ(bools, 57u);
    ASSERT_EQ(names.size(), 76u);
    EXPECT_EQ(names.front(), "coins");
    EXPECT_EQ(names[38], "pet6P");
    EXPECT_EQ(names[69], "LifetimeDistance");
    EXPECT_EQ(names.back(), "signIn");
}

} // namespace
