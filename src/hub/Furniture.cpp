/*
 * Runs the furniture menu and the look of the room. FurnitureSet has two roles: with the menu open
 * the arrows move it as the page number, and with the menu closed fixedUpdate sets it back to the
 * equipped set. Ownership and equipment are loaded from the hub once at the start; from then on
 * this component's flags are the ones that count, and Save overwrites the hub's copies on every
 * physics step and after each confirmed choice.
 */
#include "hub/Furniture.h"

#include "audio/HubMusic.h"
#include "hub/CameraTransition.h"
#include "hub/HubController.h"
#include "hub/HubSlots.h"
#include "platform/Fields.h"

namespace {

constexpr int kSets = 3;

} // namespace

Furniture::Furniture() {
    expose("pageRight", &Furniture::pageRight);
    expose("pageLeft", &Furniture::pageLeft);
    expose("FurnitureConfirm", &Furniture::FurnitureConfirm);
    expose("back", &Furniture::back);
    expose("Save", &Furniture::Save);
}

void Furniture::Show(const std::vector<engine::GameObject*>& list, std::size_t slot, bool shown) {
    if (slot < list.size() && list[slot]) list[slot]->setActive(shown);
}

void Furniture::onStart() {
    rend = gameObject().get<engine::Sprite>();
    if (hub) {
        norse = hub->furniture3P;
        japanese = hub->furniture2P;
        basicequip = hub->furniture1E;
        japaneseequip = hub->furniture2E;
        norseequip = hub->furniture3E;
    }
    InMenu = false;
    FurnitureSet = hub ? hub->furnitureSet : 0;
    Show(prices, slot(FurPrice::Japanese), !japanese);
    Show(prices, slot(FurPrice::Norse), !norse);
}

void Furniture::fixedUpdate() {
    // Saving comes before the reset below, so a closed menu is put right over two steps: with set
    // 0 equipped and page 2 viewed, the first step still saves 2 and then sets 0, and the second
    // saves 0.
    Save();
    const bool equipped[kSets] = {basicequip, japaneseequip, norseequip};
    for (int set = 0; set < kSets; ++set) {
        if (InMenu && FurnitureSet == set) {
            ShowSet(set);
            ShowPage(set);
        }
        // With no set equipped nothing matches, and the room keeps its current picture and
        // FurnitureSet its value.
        if (!InMenu && equipped[set]) {
            ShowSet(set);
            FurnitureSet = set;
        }
    }
}

void Furniture::Save() {
    if (!hub) return;
    hub->furniture2P = japanese;
    hub->furniture3P = norse;
    hub->furniture1E = basicequip;
    hub->furniture2E = japaneseequip;
    hub->furniture3E = norseequip;
    hub->furnitureSet = FurnitureSet;
}

void Furniture::ShowSet(int set) const {
    const std::string* const pictures[kSets] = {&Basic, &Japanese, &Norse};
    if (rend) rend->sprite = *pictures[set];
    for (int glow = 0; glow < kSets; ++glow)
        Show(HubGlow, static_cast<std::size_t>(glow), glow == set);
}

// Page 0 shows slot 2, page 1 slot 1 and page 2 slot 0. Slots past these three belong to back and
// are not touched.
void Furniture::ShowPage(int page) const {
    // The decorations run the other way round from the pages.
    for (int slot = 0; slot < kSets; ++slot)
        Show(fur, static_cast<std::size_t>(slot), slot == 2 - page);
}

void Furniture::pageRight() {
    if (FurnitureSet == 0 || FurnitureSet == 1) ++FurnitureSet;
}

void Furniture::pageLeft() {
    if (FurnitureSet > 0) --FurnitureSet;
}

// Sets all three flags from one number, so the previous set is unequipped in the same call.
void Furniture::Equip(int set) {
    basicequip = set == 0;
    japaneseequip = set == 1;
    norseequip = set == 2;
}

void Furniture::FurnitureConfirm() {
    if (CameraTransition::Farm || !hub) return;
    switch (FurnitureSet) {
    case 0:
        Equip(0);
        HubMusic::Switch(HubMusic::Basic);
        break;
    case 1:
        // A balance equal to the price is enough: 1000 souls buy the set and leave 0. With fewer,
        // an unowned set passes neither test, and nothing is bought or equipped.
        if (!japanese && hub->Coins >= kJapanesePrice) {
            japanese = true;
            Equip(1);
            HubMusic::Switch(HubMusic::BathHouse);
            hub->Coins -= kJapanesePrice;
            Show(prices, slot(FurPrice::Japanese), false);
        }
        // Runs after a purchase too, starting the same loop over.
        if (japanese) {
            Equip(1);
            HubMusic::Switch(HubMusic::BathHouse);
        }
        break;
    case 2:
        // The music is left to the block below, which runs after a purchase as well as for a set
        // already owned.
        if (!norse && hub->Coins >= kNorsePrice) {
            norse = true;
            Equip(2);
            hub->Coins -= kNorsePrice;
            Show(prices, slot(FurPrice::Norse), false);
        }
        if (norse) {
            Equip(2);
            HubMusic::Switch(HubMusic::Valhalla);
        }
        break;
    default:
        break;
    }
    // With the price, not at this component's step after the hub's save: no save holds one without
    // the other.
    Save();
}

// FurnitureSet is left on the page last viewed; once InMenu is false, the next fixedUpdate returns
// it and the room to the equipped set.
void Furniture::back() {
    Show(fur, slot(FurSlot::HiddenOnClose), false);
    Show(fur, slot(FurSlot::ShownOnClose), true);
    for (engine::GameObject* const object : HubUI)
        if (object) object->setActive(true);
    InMenu = false;
}

void Furniture::registerFields() {
    using engine::Fields;
// The script name is built from the member's own name, so japanese is registered as
// "Furniture.japanese"; renaming a member changes the name scripts must use.
#define DUSKVALE_MEMBER(field) Fields::addMember("Furniture." #field, &Furniture::field);
    DUSKVALE_MEMBER(japanese)
    DUSKVALE_MEMBER(norse)
    DUSKVALE_MEMBER(basicequip)
    DUSKVALE_MEMBER(japaneseequip)
    DUSKVALE_MEMBER(norseequip)
#undef DUSKVALE_MEMBER
    Fields::addStatic("Furniture.FurnitureSet", &Furniture::FurnitureSet);
    Fields::addStatic("Furniture.InMenu", &Furniture::InMenu);
}
