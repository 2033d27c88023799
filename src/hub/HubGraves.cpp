// The hub's side of the farm: the taps on the graves, the purchase dialog of graves 2 and 3 and the
// seed menu. Everything acts on the working copy; the farm's component grows what is planted here.
#include "audio/SoundSFX.h"
#include "hub/FarmChallenge.h"
#include "hub/HubController.h"
#include "platform/Numbers.h"
#include "tutorial/TutorialFlags.h"

namespace {

/// The tutorial's planting is a swindler soul in grave 1, the soul the guide asks for: only its planting
/// opens the way back, so another soul there would strand the first player on the farm. The others keep
/// for after the tutorial.
bool guidedToSwindler(const HubController& hub) { return hub.graveselected1 && !hub.CompletedTutorial; }

} // namespace

void HubController::ExposeFarm() {
    expose("Grave1", &HubController::Grave1);
    expose("Grave2", &HubController::Grave2);
    expose("Grave3", &HubController::Grave3);
    expose("confirm", &HubController::confirm);
    expose("cancel", &HubController::cancel);
    expose("SwindlerPlant", &HubController::SwindlerPlant);
    expose("ArmoredPlant", &HubController::ArmoredPlant);
    expose("MoneyPlant", &HubController::MoneyPlant);
    expose("plantback", &HubController::plantback);
}

void HubController::SelectGrave(int grave) {
    graveselected1 = grave == 1;
    graveselected2 = grave == 2;
    graveselected3 = grave == 3;
}

void HubController::OpenSeedMenu(int grave) {
    const std::size_t index = static_cast<std::size_t>(grave - 1);
    SelectGrave(grave);
    ShowUI(HubSlot::SeedMenu, true);
    if (seedmenu) seedmenu->localPosition = SeedMenuAt[index];
    ShowUI(kPlantingMarker[index], false);
}

void HubController::Grave1() {
    if (grave1plant) return;
    if (!CompletedTutorial) {
        if (!ZizeR::CanContinue) return;
        ZizeL::FarmGrave = false;
        ZizeL::planted = true;
    }
    OpenSeedMenu(1);
    SoundSFX::PlaySound("Plant");
}

void HubController::Grave2() {
    if (!grave2P) {
        ShowUI(HubSlot::GravePurchase, true);
        SelectGrave(2);
        return;
    }
    if (!grave2plant) OpenSeedMenu(2);
}

void HubController::Grave3() {
    if (!grave3P) {
        ShowUI(HubSlot::GravePurchase, true);
        SelectGrave(3);
        return;
    }
    if (!grave3plant) OpenSeedMenu(3);
}

void HubController::confirm() {
    // Grave 2, then grave 3: each bought only while selected and paid for in full.
    bool* const owned[2] = {&grave2P, &grave3P};
    bool* const selected[2] = {&graveselected2, &graveselected3};
    for (std::size_t i = 0; i < 2; ++i) {
        if (!*selected[i] || Coins < kGravePrice) continue;
        *owned[i] = true;
        ShowUI(HubSlot::GravePurchase, false);
        ShowUI(HubSlot::FarmHint, true);
        *selected[i] = false;
        ShowUI(kForSale[i], false);
        Show(GraveParticles, i, true);
        Coins -= kGravePrice;
        SoundSFX::PlaySound("Cash");
    }
}

void HubController::cancel() {
    if (!graveselected2 && !graveselected3) return;
    ShowUI(HubSlot::GravePurchase, false);
    ShowUI(HubSlot::FarmHint, true);
    graveselected2 = graveselected3 = false;
}

void HubController::SwindlerPlant() {
    const bool guided = guidedToSwindler(*this);
    if (guided && !ZizeR::CanContinue) return;
    if (!Plant(0) || !guided) return;
    ZizeL::planted = false;
    ZizeL::FarmBack = true;
}

void HubController::ArmoredPlant() {
    if (!guidedToSwindler(*this)) Plant(1);
}

void HubController::MoneyPlant() {
    if (!guidedToSwindler(*this)) Plant(2);
}

bool HubController::Plant(int type) {
    const int grave = graveselected1 ? 1 : graveselected2 ? 2 : graveselected3 ? 3 : 0;
    int* const held[3] = {&SwindlerSoul, &ArmoredSoul, &MoneySoul};
    engine::Text* const shown[3] = {SwindlerNumber, InvincibleNumber, DoubleNumber};
    int& count = *held[type];
    if (grave == 0 || count <= 0) return false;
    bool* const planted[3] = {&grave1plant, &grave2plant, &grave3plant};
    int* const types[3] = {&grave1PlantType, &grave2PlantType, &grave3PlantType};
    const std::size_t index = static_cast<std::size_t>(grave - 1);
    count -= 1;
    ShowUI(kPlantingMarker[index], false);
    ShowUI(HubSlot::SeedMenu, false);
    *planted[index] = true;
    *types[index] = type;
    SetText(shown[type], engine::formatInt(count));
    if (farmchallenge::CountReachesTarget(*this, daily::Event::Planting)) startRoutine(ShowNoti());
    return true;
}

void HubController::plantback() {
    if (!CompletedTutorial) return;
    ShowUI(HubSlot::SeedMenu, false);
    const bool planted[3] = {grave1plant, grave2plant, grave3plant};
    for (std::size_t index = 0; index < 3; ++index)
        if (!planted[index]) ShowUI(kPlantingMarker[index], true);
    SelectGrave(0);
}
