#pragma once
#include <array>
#include <cstddef>
#include <type_traits>

/// The families of items of which the player has one in use, each told by numbered `E` flags
/// (`skin1E` to `skin7E`, ..., `furniture1E` to `furniture3E`).
enum class ItemFamily { Skin, Scythe, Pet, Theme, Furniture };

/// The `E` flags of one family, slot N-1 for item N. A family of fewer than seven items leaves the
/// slots past its last item false.
using EquippedFlags = std::array<bool, 7>;

/// The `E` flags themselves, slot N-1 for item N and null past the family's last item, in any record
/// that names the flags as the saved fields do: the progress state, the hub's working copy, the saved
/// record. The pointers are const when the record is.
template <class Record> auto equippedFlagFields(Record& r, ItemFamily family) {
    using Flag = std::conditional_t<std::is_const_v<Record>, const bool*, bool*>;
    switch (family) {
    case ItemFamily::Skin:
        return std::array<Flag, 7>{&r.skin1E, &r.skin2E, &r.skin3E, &r.skin4E, &r.skin5E, &r.skin6E, &r.skin7E};
    case ItemFamily::Scythe:
        return std::array<Flag, 7>{&r.scythe1E, &r.scythe2E, &r.scythe3E, &r.scythe4E,
                                   &r.scythe5E, &r.scythe6E, &r.scythe7E};
    case ItemFamily::Pet:
        return std::array<Flag, 7>{&r.pet1E, &r.pet2E, &r.pet3E, &r.pet4E, &r.pet5E, &r.pet6E, &r.pet7E};
    case ItemFamily::Theme:
        return std::array<Flag, 7>{&r.theme1E, &r.theme2E, &r.theme3E, &r.theme4E};
    case ItemFamily::Furniture:
        return std::array<Flag, 7>{&r.furniture1E, &r.furniture2E, &r.furniture3E};
    }
    return std::array<Flag, 7>{};
}

/// Which items of a family are equipped. A loaded record has exactly one flag true per family (see
/// settleLoadedRecord); a caller that still meets several acts on each in item order (the run's
/// loadout) or lets the last win (the reaper's scythe), and one that meets none does nothing.
template <class Record> EquippedFlags equippedFlags(const Record& r, ItemFamily family) {
    EquippedFlags flags{};
    const auto fields = equippedFlagFields(r, family);
    for (std::size_t i = 0; i < fields.size(); ++i)
        flags[i] = fields[i] && *fields[i];
    return flags;
}
