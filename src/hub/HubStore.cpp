#include "audio/SoundSFX.h"
#include "hub/HubController.h"

#include <array>

namespace {

// The equip menu's `UI` slots: the menu, its three pages and the marks of their tabs.
constexpr std::size_t kMainMenu = 0;
constexpr std::size_t kEquipMenu = 2;
constexpr std::size_t kSkinPage = 6, kScythePage = 4, kPetPage = 5;
constexpr std::size_t kSkinMark = 16, kScytheMark = 18, kPetMark = 17;

} // namespace

void HubController::ExposeStore() {
    expose("Wardrobe", &HubController::Wardrobe);
    expose("WeaponRack", &HubController::WeaponRack);
    expose("Pets", &HubController::Pets);
    expose("TabSkin", &HubController::TabSkin);
    expose("TabScythe", &HubController::TabScythe);
    expose("TabPets", &HubController::TabPets);
}

void HubController::ShowStorePage(std::size_t page, std::size_t mark) const {
    for (const std::size_t slot : std::array{kSkinPage, kScythePage, kPetPage})
        ShowUI(slot, slot == page);
    for (const std::size_t slot : std::array{kSkinMark, kScytheMark, kPetMark})
        ShowUI(slot, slot == mark);
}

void HubController::OpenStore(std::size_t page, std::size_t mark) {
    ShowUI(kMainMenu, false);
    ShowStorePage(page, mark);
    ShowUI(kEquipMenu, true);
    inShop = true;
}

void HubController::Wardrobe() {
    OpenStore(kSkinPage, kSkinMark);
    SoundSFX::PlaySound("Wardrobe");
}

void HubController::WeaponRack() {
    OpenStore(kScythePage, kScytheMark);
    SoundSFX::PlaySound("Scythe");
}

void HubController::Pets() {
    OpenStore(kPetPage, kPetMark);
    SoundSFX::PlaySound("Bell");
}

// A tab only switches the page; the store sees the flag on its next step and resets its preview.
void HubController::TabSkin() {
    ShowStorePage(kSkinPage, kSkinMark);
    JustPressedTab = true;
}

void HubController::TabScythe() {
    ShowStorePage(kScythePage, kScytheMark);
    JustPressedTab = true;
}

void HubController::TabPets() {
    ShowStorePage(kPetPage, kPetMark);
    JustPressedTab = true;
}
