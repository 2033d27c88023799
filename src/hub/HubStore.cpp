/*
 * Opens the equip menu on one of its three pages and switches between them. Wardrobe, WeaponRack
 * and Pets go through OpenStore, which also swaps out the main menu and sets inShop; the tabs call
 * ShowStorePage alone, since the menu is already open, and raise JustPressedTab for
 * Store::fixedUpdate to consume.
 */
#include "audio/SoundSFX.h"
#include "hub/HubController.h"

#include <array>

void HubController::ExposeStore() {
    expose("Wardrobe", &HubController::Wardrobe);
    expose("WeaponRack", &HubController::WeaponRack);
    expose("Pets", &HubController::Pets);
    expose("TabSkin", &HubController::TabSkin);
    expose("TabScythe", &HubController::TabScythe);
    expose("TabPets", &HubController::TabPets);
}

void HubController::ShowStorePage(HubSlot page, HubSlot mark) const {
    // Sets all three pages rather than just the new one, so whichever was showing goes off without
    // the hub having to remember it.
    for (const HubSlot view : std::array{HubSlot::SkinPage, HubSlot::ScythePage, HubSlot::PetPage})
        ShowUI(view, view == page);
    for (const HubSlot view : std::array{HubSlot::SkinMark, HubSlot::ScytheMark, HubSlot::PetMark})
        ShowUI(view, view == mark);
}

void HubController::OpenStore(HubSlot page, HubSlot mark) {
    ShowUI(HubSlot::MainMenu, false);
    ShowStorePage(page, mark);
    ShowUI(HubSlot::EquipMenu, true);
    // Stays true until Store::CloseEM clears it at the end of closing.
    inShop = true;
}

void HubController::Wardrobe() {
    OpenStore(HubSlot::SkinPage, HubSlot::SkinMark);
    SoundSFX::PlaySound("Wardrobe");
}

void HubController::WeaponRack() {
    OpenStore(HubSlot::ScythePage, HubSlot::ScytheMark);
    SoundSFX::PlaySound("Scythe");
}

void HubController::Pets() {
    OpenStore(HubSlot::PetPage, HubSlot::PetMark);
    SoundSFX::PlaySound("Bell");
}

// A tab only switches the page; the store sees the flag on its next step and resets its preview.
void HubController::TabSkin() {
    ShowStorePage(HubSlot::SkinPage, HubSlot::SkinMark);
    JustPressedTab = true;
}

void HubController::TabScythe() {
    ShowStorePage(HubSlot::ScythePage, HubSlot::ScytheMark);
    JustPressedTab = true;
}

void HubController::TabPets() {
    ShowStorePage(HubSlot::PetPage, HubSlot::PetMark);
    JustPressedTab = true;
}
