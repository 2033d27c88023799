/*
 * Checks that one table of saved fields agrees with three things: the copying between a record and
 * other structs, the list of names and types in a save file, and the bytes the stream writer
 * produces. The copy tests go out to a struct generated from the table and back into a fresh
 * record, then compare the saved bits. The format tests use a member list typed by hand, because a
 * list generated from the table would change along with it and hide a mistake. Reordering,
 * renaming or retyping a table entry therefore has to fail here.
 */
#include "progress/SavedFields.h"

#include "ProgressTestSupport.h"
#include "progress/SaveStream.h"

#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Stand-ins for the live progress state (saved fields plus ones that only live while the app runs) and
// for the hub's working copy, built from the same table the game uses.
struct LiveState {
    // This field and the two after the table's fields start at values other than zero, so a copy
    // that overwrote or reset them would show.
    float distanceTravelledForPlant = 12.5f;
// The macro must take all three columns of a table row, though this struct uses only the type and
// the record's own name. The braces start each field at zero or false.
#define DUSKVALE_LIVE_FIELD(type, name, hubName) type name{};
    DUSKVALE_SAVED_FIELDS(DUSKVALE_LIVE_FIELD)
#undef DUSKVALE_LIVE_FIELD
    bool PlayIntro = true;
    int32_t deaths = 2;
};

struct HubCopy {
// Same rows, but the members take the third column's names, so the hub copy functions have to map
// one name to the other.
#define DUSKVALE_HUB_FIELD(type, name, hubName) type hubName{};
    DUSKVALE_SAVED_FIELDS(DUSKVALE_HUB_FIELD)
#undef DUSKVALE_HUB_FIELD
};

TEST(SavedFields, CopiesEveryFieldAndLeavesTheRest) {
    LiveState live;
    copySavedFields(distinctRecord(), live);
    // The second record starts from defaults, so a field dropped in either direction keeps its
    // default instead of the distinct value.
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
    // Checked directly because a round trip alone would also pass if both directions mixed up the
    // same two fields.
    EXPECT_EQ(hub.Coins, distinctRecord().coins);
    PlayerData back;
    copySavedFieldsFromHub(hub, back);
    EXPECT_EQ(savedBits(back), savedBits(distinctRecord()));
}

/// One member of the saved record as save files on devices hold it.
struct FileMember {
    const char* type;
    const char* name;
};

// The record's members written out one by one, apart from the table the game generates its code from,
// so that two fields swapped there (same type or not) fail here.
constexpr FileMember fileMembers[] = {
    {"int", "coins"},
    {"bool", "music"},
    {"bool", "sfx"},
    {"float", "record"},
    {"int", "ArmoredSoul"},
    {"int", "SwindlerSoul"},
    {"int", "MoneySoul"},
    {"int", "InvincibilityBuff"},
    {"int", "ClearScreenBuff"},
    {"int", "DoublePointsBuff"},
    {"bool", "skin2P"},
    {"bool", "skin3P"},
    {"bool", "skin4P"},
    {"bool", "skin5P"},
    {"bool", "skin6P"},
    {"bool", "skin1E"},
    {"bool", "skin2E"},
    {"bool", "skin3E"},
    {"bool", "skin4E"},
    {"bool", "skin5E"},
    {"bool", "skin6E"},
    {"bool", "skin7E"},
    {"bool", "scythe2P"},
    {"bool", "scythe3P"},
    {"bool", "scythe4P"},
    {"bool", "scythe5P"},
    {"bool", "scythe6P"},
    {"bool", "scythe1E"},
    {"bool", "scythe2E"},
    {"bool", "scythe3E"},
    {"bool", "scythe4E"},
    {"bool", "scythe5E"},
    {"bool", "scythe6E"},
    {"bool", "scythe7E"},
    {"bool", "pet2P"},
    {"bool", "pet3P"},
    {"bool", "pet4P"},
    {"bool", "pet5P"},
    {"bool", "pet6P"},
    {"bool", "pet1E"},
    {"bool", "pet2E"},
    {"bool", "pet3E"},
    {"bool", "pet4E"},
    {"bool", "pet5E"},
    {"bool", "pet6E"},
    {"bool", "pet7E"},
    {"bool", "grave2P"},
    {"bool", "grave3P"},
    {"bool", "grave1plant"},
    {"bool", "grave2plant"},
    {"bool", "grave3plant"},
    {"int", "grave1PlantType"},
    {"int", "grave2PlantType"},
    {"int", "grave3PlantType"},
    {"float", "grave1TotDis"},
    {"float", "grave2TotDis"},
    {"float", "grave3TotDis"},
    {"bool", "theme2P"},
    {"bool", "theme3P"},
    {"bool", "theme1E"},
    {"bool", "theme2E"},
    {"bool", "theme3E"},
    {"bool", "theme4E"},
    {"bool", "furniture2P"},
    {"bool", "furniture3P"},
    {"bool", "furniture1E"},
    {"bool", "furniture2E"},
    {"bool", "furniture3E"},
    {"int", "furnitureSet"},
    {"float", "LifetimeDistance"},
    {"bool", "CompletedTutorial"},
    {"int", "dailyChallenge"},
    {"float", "dailyChallengeProgress"},
    {"float", "initialLogIn"},
    {"bool", "newChallenge"},
    {"bool", "signIn"},
};

// A type outside these three gives "other", which matches no entry of the hand-written list, so
// the table test fails at run time and shows the member's name.
template <class T> constexpr const char* typeNameOf() {
    if constexpr (std::is_same_v<T, int32_t>)
        return "int";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else
        return "other";
}

// The array bound is part of the parameter type: adding or removing a list entry without changing
// 76 does not compile.
std::vector<std::string> written(const FileMember (&members)[76]) {
    std::vector<std::string> out;
    for (const FileMember& m : members)
        out.push_back(std::string(m.type) + " " + m.name);
    return out;
}

TEST(SavedFields, TableHoldsTheFileMembersTheirTypesAndOrder) {
    std::vector<std::string> table;
    const PlayerData record;
    forEachSavedField(record, [&](std::string_view name, const auto& value) {
        // The visitor receives const references, so the qualifiers are stripped before the type is
        // matched. An entry then reads like "int coins", and comparing whole vectors checks name,
        // type and order together.
        table.push_back(std::string(typeNameOf<std::remove_cvref_t<decltype(value)>>()) + " " + std::string(name));
    });
    EXPECT_EQ(table, written(fileMembers));
    EXPECT_EQ(savedFieldCount, 76u);
}

TEST(SavedFields, StreamDescribesTheMembersInFileOrder) {
    // The class record, from its type byte to its library id: what a device's reader checks first.
    std::vector<uint8_t> expected = {0x05, 0x01, 0x00, 0x00, 0x00, 10,  'P', 'l',  'a',  'y',
                                     'e',  'r',  'D',  'a',  't',  'a', 76,  0x00, 0x00, 0x00};
    for (const FileMember& m : fileMembers) {
        // One length byte goes before each name, without a terminator. The longest name here has
        // 22 characters, so one byte is enough.
        expected.push_back(uint8_t(std::strlen(m.name)));
        expected.insert(expected.end(), m.name, m.name + std::strlen(m.name));
    }
    expected.insert(expected.end(), std::size(fileMembers), 0x00); // every member is a primitive
    // The type codes form a block of their own after the 76 zero bytes, in member order: 8 for
    // int, 1 for bool, 11 for float.
    for (const FileMember& m : fileMembers)
        expected.push_back(std::string_view(m.type) == "int" ? 8 : std::string_view(m.type) == "bool" ? 1 : 11);
    expected.insert(expected.end(), {0x02, 0x00, 0x00, 0x00});
    // The sum is 20 bytes up to the member count, 739 for the names with their length bytes, 76 +
    // 76 for the two blocks and 4 for the id.
    ASSERT_EQ(expected.size(), 915u);

    const std::vector<uint8_t> stream = writeStream(distinctRecord());
    // The class record starts at byte 93, and 93 + 915 = 1008 is the end of the slice compared
    // below. This 76 is a number of bytes before the record, not the member count.
    constexpr std::size_t classRecordOffset = 17 + 76;
    // Has to stop the test on a mismatch, since the iterators below would run past the end of a
    // shorter stream.
    ASSERT_EQ(stream.size(), 1142u);
    EXPECT_EQ(std::vector<uint8_t>(stream.begin() + classRecordOffset, stream.begin() + 1008), expected);
}

} // namespace
