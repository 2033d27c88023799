#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

// The saved progress fields, in file order: (C++ type, field name, name in the hub's working copy).
// This table is the one place these names are written; the saved record, the progress state's saved
// members, the copies between the records, the save stream and the save tool are all generated from
// it. Changing the order or a type changes the file layout that players' devices already hold.
// clang-format off
#define DUSKVALE_SAVED_FIELDS(X)                                                                       \
    X(int32_t, coins, Coins)                                                                           \
    X(bool, music, music)                                                                              \
    X(bool, sfx, sfx)                                                                                  \
    X(float, record, record)                                                                           \
    X(int32_t, ArmoredSoul, ArmoredSoul)                                                               \
    X(int32_t, SwindlerSoul, SwindlerSoul)                                                             \
    X(int32_t, MoneySoul, MoneySoul)                                                                   \
    X(int32_t, InvincibilityBuff, InvincibilityBuff)                                                   \
    X(int32_t, ClearScreenBuff, ClearScreenBuff)                                                       \
    X(int32_t, DoublePointsBuff, DoublePointsBuff)                                                     \
    X(bool, skin2P, skin2P)                                                                            \
    X(bool, skin3P, skin3P)                                                                            \
    X(bool, skin4P, skin4P)                                                                            \
    X(bool, skin5P, skin5P)                                                                            \
    X(bool, skin6P, skin6P)                                                                            \
    X(bool, skin1E, skin1E)                                                                            \
    X(bool, skin2E, skin2E)                                                                            \
    X(bool, skin3E, skin3E)                                                                            \
    X(bool, skin4E, skin4E)                                                                            \
    X(bool, skin5E, skin5E)                                                                            \
    X(bool, skin6E, skin6E)                                                                            \
    X(bool, skin7E, skin7E)                                                                            \
    X(bool, scythe2P, scythe2P)                                                                        \
    X(bool, scythe3P, scythe3P)                                                                        \
    X(bool, scythe4P, scythe4P)                                                                        \
    X(bool, scythe5P, scythe5P)                                                                        \
    X(bool, scythe6P, scythe6P)                                                                        \
    X(bool, scythe1E, scythe1E)                                                                        \
    X(bool, scythe2E, scythe2E)                                                                        \
    X(bool, scythe3E, scythe3E)                                                                        \
    X(bool, scythe4E, scythe4E)                                                                        \
    X(bool, scythe5E, scythe5E)                                                                        \
    X(bool, scythe6E, scythe6E)                                                                        \
    X(bool, scythe7E, scythe7E)                                                                        \
    X(bool, pet2P, pet2P)                                                                              \
    X(bool, pet3P, pet3P)                                                                              \
    X(bool, pet4P, pet4P)                                                                              \
    X(bool, pet5P, pet5P)                                                                              \
    X(bool, pet6P, pet6P)                                                                              \
    X(bool, pet1E, pet1E)                                                                              \
    X(bool, pet2E, pet2E)                                                                              \
    X(bool, pet3E, pet3E)                                                                              \
    X(bool, pet4E, pet4E)                                                                              \
    X(bool, pet5E, pet5E)                                                                              \
    X(bool, pet6E, pet6E)                                                                              \
    X(bool, pet7E, pet7E)                                                                              \
    X(bool, grave2P, grave2P)                                                                          \
    X(bool, grave3P, grave3P)                                                                          \
    X(bool, grave1plant, grave1plant)                                                                  \
    X(bool, grave2plant, grave2plant)                                                                  \
    X(bool, grave3plant, grave3plant)                                                                  \
    X(int32_t, grave1PlantType, grave1PlantType)                                                       \
    X(int32_t, grave2PlantType, grave2PlantType)                                                       \
    X(int32_t, grave3PlantType, grave3PlantType)                                                       \
    X(float, grave1TotDis, grave1TotDis)                                                               \
    X(float, grave2TotDis, grave2TotDis)                                                               \
    X(float, grave3TotDis, grave3TotDis)                                                               \
    X(bool, theme2P, theme2P)                                                                          \
    X(bool, theme3P, theme3P)                                                                          \
    X(bool, theme1E, theme1E)                                                                          \
    X(bool, theme2E, theme2E)                                                                          \
    X(bool, theme3E, theme3E)                                                                          \
    X(bool, theme4E, theme4E)                                                                          \
    X(bool, furniture2P, furniture2P)                                                                  \
    X(bool, furniture3P, furniture3P)                                                                  \
    X(bool, furniture1E, furniture1E)                                                                  \
    X(bool, furniture2E, furniture2E)                                                                  \
    X(bool, furniture3E, furniture3E)                                                                  \
    X(int32_t, furnitureSet, furnitureSet)                                                             \
    X(float, LifetimeDistance, LifetimeDistance)                                                       \
    X(bool, CompletedTutorial, CompletedTutorial)                                                      \
    X(int32_t, dailyChallenge, dailyChallenge)                                                         \
    X(float, dailyChallengeProgress, dailyChallengeProgress)                                           \
    X(float, initialLogIn, initialLogIn)                                                               \
    X(bool, newChallenge, newChallenge)                                                                \
    X(bool, signIn, signIn)
// clang-format on

/// Declares one saved field as a member, zero or false until set: a record that holds the saved fields
/// declares them all with DUSKVALE_SAVED_FIELDS(DUSKVALE_DECLARE_SAVED_FIELD), in the table's order.
#define DUSKVALE_DECLARE_SAVED_FIELD(type, name, hubName) type name{};

/// Declares one saved field under its name in the hub's working copy (the soul count is `Coins` there),
/// zero or false until set: DUSKVALE_SAVED_FIELDS(DUSKVALE_DECLARE_HUB_FIELD), in the table's order.
#define DUSKVALE_DECLARE_HUB_FIELD(type, name, hubName) type hubName{};

#define DUSKVALE_COUNT_SAVED_FIELD(type, name, hubName) +1
/// How many fields the saved record has.
inline constexpr std::size_t savedFieldCount = 0 DUSKVALE_SAVED_FIELDS(DUSKVALE_COUNT_SAVED_FIELD);
#undef DUSKVALE_COUNT_SAVED_FIELD

/// Calls f(name, value) for every saved field of record, in file order. Works for any record that
/// carries members of the saved names (the saved record, the progress state); value is const when
/// record is.
template <class Record, class F> void forEachSavedField(Record& record, F&& f) {
#define DUSKVALE_VISIT_SAVED_FIELD(type, name, hubName) f(std::string_view(#name), record.name);
    DUSKVALE_SAVED_FIELDS(DUSKVALE_VISIT_SAVED_FIELD)
#undef DUSKVALE_VISIT_SAVED_FIELD
}

// The copies insist on the table's types: a record that declares a saved field with another type would
// otherwise convert silently and lose bits.
#define DUSKVALE_CHECK_SAVED_TYPE(member, type)                                                                        \
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(member)>, type>,                                         \
                  "saved field " #member " must have the type of the saved field table")

/// Copies every saved field between two records that name them alike (saved record, progress state).
template <class From, class To> void copySavedFields(const From& from, To& to) {
#define DUSKVALE_COPY_SAVED_FIELD(type, name, hubName)                                                                 \
    DUSKVALE_CHECK_SAVED_TYPE(from.name, type);                                                                        \
    DUSKVALE_CHECK_SAVED_TYPE(to.name, type);                                                                          \
    to.name = from.name;
    DUSKVALE_SAVED_FIELDS(DUSKVALE_COPY_SAVED_FIELD)
#undef DUSKVALE_COPY_SAVED_FIELD
}

/// Fills a record from the hub's working copy, whose soul count has its own name.
template <class Hub, class To> void copySavedFieldsFromHub(const Hub& hub, To& to) {
#define DUSKVALE_COPY_FROM_HUB(type, name, hubName)                                                                    \
    DUSKVALE_CHECK_SAVED_TYPE(hub.hubName, type);                                                                      \
    DUSKVALE_CHECK_SAVED_TYPE(to.name, type);                                                                          \
    to.name = hub.hubName;
    DUSKVALE_SAVED_FIELDS(DUSKVALE_COPY_FROM_HUB)
#undef DUSKVALE_COPY_FROM_HUB
}

/// Fills the hub's working copy from a record.
template <class From, class Hub> void copySavedFieldsToHub(const From& from, Hub& hub) {
#define DUSKVALE_COPY_TO_HUB(type, name, hubName)                                                                      \
    DUSKVALE_CHECK_SAVED_TYPE(from.name, type);                                                                        \
    DUSKVALE_CHECK_SAVED_TYPE(hub.hubName, type);                                                                      \
    hub.hubName = from.name;
    DUSKVALE_SAVED_FIELDS(DUSKVALE_COPY_TO_HUB)
#undef DUSKVALE_COPY_TO_HUB
}

#undef DUSKVALE_CHECK_SAVED_TYPE
