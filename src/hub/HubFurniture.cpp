#include "audio/SoundSFX.h"
#include "hub/Furniture.h"
#include "hub/HubController.h"

namespace {

/// The main menu, the equip menu, its scythe page and its tab marks make way for the furniture menu.
constexpr HubSlot kMakeWay[] = {HubSlot::MainMenu,   HubSlot::EquipMenu, HubSlot::ScythePage,
                                HubSlot::ScytheMark, HubSlot::PetMark,   HubSlot::SkinMark};

} // namespace

void HubController::FurnitureMenu() {
    Furniture::InMenu = true;
    for (const HubSlot view : kMakeWay)
        ShowUI(view, false);
    ShowUI(HubSlot::FurnitureMenu, true);
    SoundSFX::PlaySound("Furniture");
}
