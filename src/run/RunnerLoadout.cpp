/*
 * Puts the equipped pet, skin and theme into the run. Each routine walks its family's flags, where
 * flag n stands for item n + 1, and spawns or shows the scene slot with the same index; spawning
 * skips an index beyond the list.
 */
#include "progress/GameController.h"
#include "run/RunnerController.h"

#include <array>
#include <optional>

namespace {

/// The charge that fills each pet, by pet number minus one; pet 1 has none.
constexpr std::array<std::optional<float>, 7> petChargeMax = {std::nullopt, 15.0f, 25.0f, 40.0f, 55.0f, 70.0f, 28.0f};

} // namespace

engine::Routine RunnerController::PetEquipped() {
    const EquippedFlags equipped = Progress().equipped(ItemFamily::Pet);
    for (size_t n = 0; n < equipped.size(); ++n) {
        if (!equipped[n]) continue;
        // Pet 2 is flag 1 and gets 15. Pet 1 has no value and leaves PetChargeMax as it was. The
        // table needs an entry for each flag.
        if (petChargeMax[n]) PetChargeMax = *petChargeMax[n];
        if (n < Pets.size()) Spawn(Pets[n], PositionOf(PetLocation));
    }
    co_await engine::NextFrame{};
}

engine::Routine RunnerController::SkinEqipped() {
    const EquippedFlags equipped = Progress().equipped(ItemFamily::Skin);
    for (size_t n = 0; n < equipped.size(); ++n)
        if (equipped[n] && n < Skins.size()) Spawn(Skins[n], PositionOf(ZizeSpawnLocation));
    co_await engine::NextFrame{};
}

engine::Routine RunnerController::ThemeEquip() {
    const EquippedFlags chosen = Progress().equipped(ItemFamily::Theme);
    for (size_t n = 0; n < chosen.size(); ++n)
        if (chosen[n]) Show(BackGroundElements, n, true);
    co_await engine::NextFrame{};
}
