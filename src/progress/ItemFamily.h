#pragma once
#include <array>
#include <cstddef>

/// The families of items of which the player has one in use, each told by numbered `E` flags
/// (`skin1E` to `skin7E`, ..., `furniture1E` to `furniture3E`).
enum class ItemFamily { Skin, Scythe, Pet, Theme, Furniture };

/// The `E` flags of one family, slot N-1 for item N. A family of fewer than seven items leaves the
/// slots past its last item false.
using EquippedFlags = std::array<bool, 7>;

/// Which items of a family are equipped, in any record that names the flags as the saved fields do:
/// the progress state, the hub's working copy, the saved record. Normally exactly one flag is true; a
/// caller that meets several acts on each in item order (the run's loadout) or lets the last win (the
/// reaper's scythe), and one that meets none does nothing.
template <class Record> EquippedFlags equippedFlags(const Record& r, ItemFamily family) {
    switch (family) {
    case ItemFamily::Skin:
        return {r.skin1E, r.skin2E, r.skin3E, r.skin4E, r.skin5E, r.skin6E, r.skin7E};
    case ItemFamily::Scythe:
        return {r.scythe1E, r.scythe2E, r.scythe3E, r.scythe4E, r.scythe5E, r.scythe6E, r.scythe7E};
    case ItemFamily::Pet:
        return {r.pet1E, r.pet2E, r.pet3E, r.pet4E, r.pet5E, r.pet6E, r.pet7E};
    case ItemFamily::Theme:
        return {r.theme1E, r.theme2E, r.theme3E, r.theme4E};
    case ItemFamily::Furniture:
        return {r.furniture1E, r.furniture2E, r.furniture3E};
    }
    return {};
}
