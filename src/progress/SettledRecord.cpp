#include "progress/SettledRecord.h"

#include "platform/Log.h"
#include "progress/ItemFamily.h"

#include <cmath>
#include <string>
#include <type_traits>

namespace {

// A NaN day never differs from today, a NaN record is never beaten and a NaN distance never grows:
// 0 is what a new player has.
void zeroFloatsNotFinite(PlayerData& record) {
    std::string names;
    forEachSavedField(record, [&](std::string_view name, auto& value) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, float>) {
            if (std::isfinite(value)) return;
            value = 0;
            names += names.empty() ? "" : ", ";
            names += name;
        }
    });
    if (!names.empty()) engine::Log::error("Save file fields not finite, read as 0: " + names);
}

/// The slot of the one item left equipped.
std::size_t equipOne(PlayerData& record, ItemFamily family) {
    const auto flags = equippedFlagFields(record, family);
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i] && *flags[i]) chosen = i;
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i]) *flags[i] = i == chosen;
    return chosen;
}

} // namespace

void settleLoadedRecord(PlayerData& record) {
    zeroFloatsNotFinite(record);
    for (const ItemFamily family : {ItemFamily::Skin, ItemFamily::Scythe, ItemFamily::Pet, ItemFamily::Theme})
        equipOne(record, family);
    // The sets are numbered from 0 here, from 1 in the flags.
    record.furnitureSet = int32_t(equipOne(record, ItemFamily::Furniture));
}
