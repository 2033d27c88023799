#include "audio/SoundSFX.h"
#include "hub/Furniture.h"
#include "hub/HubController.h"

#include <cstddef>

namespace {

/// The main menu, the equip menu, its scythe page and its tab marks make way for the furniture menu.
constexpr std::size_t kMakeWay[] = {0, 2, 4, 18, 17, 16};
/// The furniture menu's slot.
constexpr std::size_t kFurnitureMenu = 22;

} // namespace

void HubController::FurnitureMenu() {
    Furniture::InMenu = true;
    for (const std::size_t slot : kMakeWay) ShowUI(slot, false);
    ShowUI(kFurnitureMenu, true);
    SoundSFX::PlaySound("Furniture");
}
