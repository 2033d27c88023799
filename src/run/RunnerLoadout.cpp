#include "progress/GameController.h"
#include "run/RunnerController.h"

#include <array>
#include <optional>

namespace {

/// The charge that fills each pet, by pet number minus one; pet 1 has none.
constexpr std::array<std::optional<float>, 7> petChargeMax = {std::nullopt, 15.0f, 25.0f, 40.0f, 55.0f, 70.0f, 28.0f};

} // namespace

engine::Routine RunnerController::PetEquipped() {
    const GameController& game = Progress();
    const std::array<bool, 7> equipped = {game.pet1E, game.pet2E, game.pet3E, game.pet4E,
                                          game.pet5E, game.pet6E, game.pet7E};
    for (size_t n = 0; n < equipped.size(); ++n) {
        if (!equipped[n]) continue;
        if (petChargeMax[n]) PetChargeMax = *petChargeMax[n];
        if (n < Pets.size()) Spawn(Pets[n], PositionOf(PetLocation));
    }
    co_await engine::NextFrame{};
}

engine::Routine RunnerController::SkinEqipped() {
    const GameController& game = Progress();
    const std::array<bool, 7> equipped = {game.skin1E, game.skin2E, game.skin3E, game.skin4E,
                                          game.skin5E, game.skin6E, game.skin7E};
    for (size_t n = 0; n < equipped.size(); ++n)
        if (equipped[n] && n < Skins.size()) Spawn(Skins[n], PositionOf(ZizeSpawnLocation));
    co_await engine::NextFrame{};
}

engine::Routine RunnerController::ThemeEquip() {
    const GameController& game = Progress();
    const std::array<bool, 4> chosen = {game.theme1E, game.theme2E, game.theme3E, game.theme4E};
    for (size_t n = 0; n < chosen.size(); ++n)
        if (chosen[n]) Show(BackGroundElements, n, true);
    co_await engine::NextFrame{};
}
