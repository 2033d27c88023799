/*
 * Turns the equipped flags of pets, skins and themes into scene objects: pets and skins are
 * spawned from their lists, and a theme's background is shown. Flag n goes with slot n throughout,
 * and the work comes before the one-frame wait.
 */
#include "progress/GameController.h"
#include "run/ItemEffects.h"
#include "run/RunnerController.h"

engine::Routine RunnerController::PetEquipped() {
    const EquippedFlags equipped = Progress().equipped(ItemFamily::Pet);
    for (size_t n = 0; n < equipped.size(); ++n) {
        if (!equipped[n]) continue;
        // A null entry leaves PetChargeMax as it was.
        if (items::kPetChargeMax[n]) PetChargeMax = *items::kPetChargeMax[n];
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
