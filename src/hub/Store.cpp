/*
 * Sells and equips skins, scythes and pets from three constant tables that tie an item's price and
 * preview slot to its class-wide flags and the matching hub fields. Load copies the hub's flags in
 * at the start and Save copies them back on each physics step, so the two must run in that order.
 * An item button goes through Select, which marks one item and sets the button; confirm then runs
 * a purchase pass and an equip pass over the tables, acting on that mark. Opening the menu or
 * pressing a tab clears the mark and previews what is equipped.
 */
#include "hub/Store.h"

#include "audio/SoundSFX.h"
#include "hub/HubController.h"
#include "hub/HubSlots.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Time.h"

#include <array>
#include <initializer_list>
#include <string>

namespace {

/// One item of the store: its price, its class-wide flags, the hub's fields they mirror and its preview.
struct Item {
    int price;   ///< souls; 0 for the free items
    // Null also tells Load, Save and registerFields to skip ownership for the item.
    bool* owned; ///< none for items 1 and 7, which are always owned
    bool* equipped;
    bool* selected;
    bool HubController::*ownedField; ///< none for items 1 and 7
    bool HubController::*equippedField;
    std::size_t preview; ///< slot in `Store::Preview`
};

using Family = std::array<Item, Store::kItems>;
using S = Store;
using H = HubController;

// Rows stand in item order, because ItemOf finds item n at index n - 1.
constexpr Family kSkins{{
    {0, nullptr, &S::skinequip1, &S::skinselected1, nullptr, &H::skin1E, 12},
    {750, &S::skin2, &S::skinequip2, &S::skinselected2, &H::skin2P, &H::skin2E, 13},
    {1250, &S::skin3, &S::skinequip3, &S::skinselected3, &H::skin3P, &H::skin3E, 14},
    {1500, &S::skin4, &S::skinequip4, &S::skinselected4, &H::skin4P, &H::skin4E, 15},
    {1750, &S::skin5, &S::skinequip5, &S::skinselected5, &H::skin5P, &H::skin5E, 16},
    {2000, &S::skin6, &S::skinequip6, &S::skinselected6, &H::skin6P, &H::skin6E, 17},
    {0, nullptr, &S::skinequip7, &S::skinselected7, nullptr, &H::skin7E, 18},
}};

// Item 7's preview breaks the run of 6 to 11, since slots 12 to 18 belong to the skins.
constexpr Family kScythes{{
    {0, nullptr, &S::scytheequip1, &S::scytheselected1, nullptr, &H::scythe1E, 6},
    {1500, &S::scythe2, &S::scytheequip2, &S::scytheselected2, &H::scythe2P, &H::scythe2E, 7},
    {3000, &S::scythe3, &S::scytheequip3, &S::scytheselected3, &H::scythe3P, &H::scythe3E, 8},
    {4500, &S::scythe4, &S::scytheequip4, &S::scytheselected4, &H::scythe4P, &H::scythe4E, 9},
    {6000, &S::scythe5, &S::scytheequip5, &S::scytheselected5, &H::scythe5P, &H::scythe5E, 10},
    {7500, &S::scythe6, &S::scytheequip6, &S::scytheselected6, &H::scythe6P, &H::scythe6E, 11},
    {0, nullptr, &S::scytheequip7, &S::scytheselected7, nullptr, &H::scythe7E, 19},
}};

constexpr Family kPets{{
    {0, nullptr, &S::petequip1, &S::petselected1, nullptr, &H::pet1E, 0},
    {2500, &S::pet2, &S::petequip2, &S::petselected2, &H::pet2P, &H::pet2E, 1},
    {5000, &S::pet3, &S::petequip3, &S::petselected3, &H::pet3P, &H::pet3E, 2},
    {7500, &S::pet4, &S::petequip4, &S::petselected4, &H::pet4P, &H::pet4E, 3},
    {10000, &S::pet5, &S::petequip5, &S::petselected5, &H::pet5P, &H::pet5E, 4},
    {12000, &S::pet6, &S::petequip6, &S::petselected6, &H::pet6P, &H::pet6E, 5},
    {0, nullptr, &S::petequip7, &S::petselected7, nullptr, &H::pet7E, 20},
}};

constexpr std::initializer_list<ItemFamily> kFamilies{ItemFamily::Skin, ItemFamily::Scythe, ItemFamily::Pet};

// Returns the table itself, not a copy: EquipOnly compares row addresses, which would not match in
// a copy.
const Family& ItemsOf(ItemFamily family) {
    switch (family) {
    case ItemFamily::Scythe:
        return kScythes;
    case ItemFamily::Pet:
        return kPets;
    default:
        return kSkins;
    }
}

// `item` must be 1 to 7, as the index is not checked; item 3 reads index 2.
const Item& ItemOf(ItemFamily family, int item) { return ItemsOf(family)[static_cast<std::size_t>(item - 1)]; }

/// The stem the family's flags are named with: `skin2`, `skinequip1`, `skinselected1`.
const char* Stem(ItemFamily family) {
    switch (family) {
    case ItemFamily::Scythe:
        return "scythe";
    case ItemFamily::Pet:
        return "pet";
    default:
        return "skin";
    }
}

bool Owned(const Item& item) { return !item.owned || *item.owned; }

void ClearSelection() {
    for (ItemFamily family : kFamilies)
        for (const Item& item : ItemsOf(family))
            *item.selected = false;
}

/// Item `chosen` becomes its family's only equipped item.
void EquipOnly(ItemFamily family, const Item& chosen) {
    // Rows are told apart by address, so `chosen` has to be a reference into this family's table.
    for (const Item& item : ItemsOf(family))
        *item.equipped = &item == &chosen;
}

void Show(const std::vector<engine::GameObject*>& list, std::size_t slot, bool shown) {
    // A slot past the list's end or an empty one is skipped, so a partly filled scene list does no
    // harm here.
    if (slot < list.size() && list[slot]) list[slot]->setActive(shown);
}

} // namespace

Store::Store() {
    expose("Skin1", &Store::Skin1);
    expose("Skin2", &Store::Skin2);
    expose("Skin3", &Store::Skin3);
    expose("Skin4", &Store::Skin4);
    expose("Skin5", &Store::Skin5);
    expose("Skin6", &Store::Skin6);
    expose("Skin7", &Store::Skin7);
    expose("Scythe1", &Store::Scythe1);
    expose("Scythe2", &Store::Scythe2);
    expose("Scythe3", &Store::Scythe3);
    expose("Scythe4", &Store::Scythe4);
    expose("Scythe5", &Store::Scythe5);
    expose("Scythe6", &Store::Scythe6);
    expose("Scythe7", &Store::Scythe7);
    expose("Pet1", &Store::Pet1);
    expose("Pet2", &Store::Pet2);
    expose("Pet3", &Store::Pet3);
    expose("Pet4", &Store::Pet4);
    expose("Pet5", &Store::Pet5);
    expose("Pet6", &Store::Pet6);
    expose("Pet7", &Store::Pet7);
    expose("confirm", &Store::confirm);
    expose("backEM", &Store::backEM);
    expose("Save", &Store::Save);
}

int Store::Price(ItemFamily family, int item) { return ItemOf(family, item).price; }

std::size_t Store::PreviewSlot(ItemFamily family, int item) { return ItemOf(family, item).preview; }

bool Store::IsOwned(ItemFamily family, int item) { return Owned(ItemOf(family, item)); }

bool Store::IsEquipped(ItemFamily family, int item) { return *ItemOf(family, item).equipped; }

bool Store::IsSelected(ItemFamily family, int item) { return *ItemOf(family, item).selected; }

void Store::onStart() {
    // Loads before the preview routine, which picks by the equipped flags, and before the first
    // Save, which would otherwise write flags left from an earlier visit over the hub's.
    Load();
    startRoutine(PreviewOpenStart());
}

void Store::fixedUpdate() {
    // From here the store's flags win: a change made directly to the hub's item flags after Load
    // is overwritten on the next step.
    Save();
    if (hub && hub->JustPressedTab) {
        // Lowered before the reset starts, so one tab press causes one reset.
        hub->JustPressedTab = false;
        startRoutine(PreviewOpenStart());
    }
}

void Store::Load() {
    if (!hub) return;
    for (ItemFamily family : kFamilies)
        for (const Item& item : ItemsOf(family)) {
            *item.equipped = hub->*item.equippedField;
            if (item.owned) *item.owned = hub->*item.ownedField;
        }
}

void Store::Save() {
    if (!hub) return;
    for (ItemFamily family : kFamilies)
        for (const Item& item : ItemsOf(family)) {
            hub->*item.equippedField = *item.equipped;
            if (item.owned) hub->*item.ownedField = *item.owned;
        }
}

engine::Routine Store::PreviewOpenStart() {
    // Each family has its own preview slots, so the three passes do not hide one another's result.
    // A family with nothing equipped keeps its previews as they were.
    for (ItemFamily family : {ItemFamily::Pet, ItemFamily::Skin, ItemFamily::Scythe})
        for (int n = 1; n <= kItems; ++n)
            if (*ItemOf(family, n).equipped) {
                ShowPreview(family, n);
                HideButton();
            }
    // With no item selected, confirm does nothing until an item button is pressed.
    ClearSelection();
    // Nothing follows this wait, but a function without any co_await, co_yield or co_return would
    // not be a coroutine.
    co_await engine::NextFrame{};
}

void Store::ShowPreview(ItemFamily family, int item) const {
    // Touches this family's slots alone: skin 3 turns slot 14 on and 12, 13 and 15 to 18 off.
    for (int n = 1; n <= kItems; ++n)
        Show(Preview, PreviewSlot(family, n), n == item);
}

void Store::ShowButton(const std::string& sprite) const {
    Show(UI, slot(StoreSlot::Button), true);
    if (rend) rend->sprite = sprite;
}

void Store::HideButton() const { Show(UI, slot(StoreSlot::Button), false); }

void Store::Select(ItemFamily family, int n) {
    const Item& item = ItemOf(family, n);
    // Clears all three families first, which keeps the selection to one item across the whole
    // store.
    ClearSelection();
    *item.selected = true;
    ShowPreview(family, n);
    if (item.owned) {
        // The button ends in one of three states. Skin 3 not owned and not equipped shows Buy;
        // owned but not equipped, it shows Equip; equipped, the button is hidden.
        if (!*item.owned) ShowButton(Buy);
        if (*item.equipped)
            HideButton();
        else if (*item.owned)
            ShowButton(Equip);
        return;
    }
    // Reached by items 1 and 7, which have no owned flag and so can never show Buy.
    if (*item.equipped)
        HideButton();
    else
        ShowButton(Equip);
}

void Store::Skin1() { Select(ItemFamily::Skin, 1); }
void Store::Skin2() { Select(ItemFamily::Skin, 2); }
void Store::Skin3() { Select(ItemFamily::Skin, 3); }
void Store::Skin4() { Select(ItemFamily::Skin, 4); }
void Store::Skin5() { Select(ItemFamily::Skin, 5); }
void Store::Skin6() { Select(ItemFamily::Skin, 6); }
void Store::Skin7() { Select(ItemFamily::Skin, 7); }
void Store::Scythe1() { Select(ItemFamily::Scythe, 1); }
void Store::Scythe2() { Select(ItemFamily::Scythe, 2); }
void Store::Scythe3() { Select(ItemFamily::Scythe, 3); }
void Store::Scythe4() { Select(ItemFamily::Scythe, 4); }
void Store::Scythe5() { Select(ItemFamily::Scythe, 5); }
void Store::Scythe6() { Select(ItemFamily::Scythe, 6); }
void Store::Scythe7() { Select(ItemFamily::Scythe, 7); }
void Store::Pet1() { Select(ItemFamily::Pet, 1); }
void Store::Pet2() { Select(ItemFamily::Pet, 2); }
void Store::Pet3() { Select(ItemFamily::Pet, 3); }
void Store::Pet4() { Select(ItemFamily::Pet, 4); }
void Store::Pet5() { Select(ItemFamily::Pet, 5); }
void Store::Pet6() { Select(ItemFamily::Pet, 6); }
void Store::Pet7() { Select(ItemFamily::Pet, 7); }

// The purchase pass covers items 2 to 6, leaving out the two free ones. It goes first, so an item
// it buys is already equipped when the equip pass reaches it and is passed over there.
void Store::confirm() {
    // The passes run in these orders; with one item selected only one step can act.
    for (ItemFamily family : {ItemFamily::Skin, ItemFamily::Pet, ItemFamily::Scythe})
        for (int n = 2; n <= kItems - 1; ++n)
            Buys(family, n);
    for (ItemFamily family : {ItemFamily::Scythe, ItemFamily::Skin, ItemFamily::Pet})
        for (int n = 1; n <= kItems; ++n)
            Equips(family, n);
    // The price came off the hub's own purse: the item goes into the hub's copy with it, not at the
    // store's step after the hub's save, or a save would hold the souls paid and the item not owned.
    Save();
}

void Store::Buys(ItemFamily family, int n) {
    const Item& item = ItemOf(family, n);
    // The ownership test prevents paying twice. Having exactly the price is enough: 750 coins buy
    // skin 2 and leave 0.
    if (!hub || !*item.selected || Owned(item) || hub->Coins < item.price) return;
    *item.owned = true;
    EquipOnly(family, item);
    HideButton();
    hub->Coins -= item.price;
    SoundSFX::PlaySound("Cash");
}

void Store::Equips(ItemFamily family, int n) {
    const Item& item = ItemOf(family, n);
    // The ownership test stops an item whose purchase was just refused for too few coins from
    // being equipped anyway.
    if (!*item.selected || *item.equipped || !Owned(item)) return;
    EquipOnly(family, item);
    HideButton();
}

void Store::backEM() {
    // The trigger is optional; closing goes ahead on its timer even without an animator.
    if (EquipMenuanim) EquipMenuanim->setTrigger("Close");
    startRoutine(CloseEM());
}

engine::Routine Store::CloseEM() {
    // Gives the closing animation its time. The menu's objects stay active and inShop stays true
    // until the wait ends.
    co_await engine::WaitSeconds{1};
    // The button goes with the pages and their marks.
    for (std::size_t at = slot(StoreSlot::HiddenOnClose); at < kStoreHiddenOnClose; ++at)
        Show(UI, at, false);
    Show(UI, slot(StoreSlot::Button), false);
    Show(UI, slot(StoreSlot::ShownOnClose), true);
    // The routine runs on to its end after its own object goes inactive.
    gameObject().setActive(false);
    HubController::inShop = false;
}

void Store::registerFields() {
    using engine::Fields;
    // Builds names from stem, part and number: skin item 2 gives Store.skin2, Store.skinequip2 and
    // Store.skinselected2.
    for (ItemFamily family : kFamilies) {
        const std::string stem = std::string("Store.") + Stem(family);
        for (int n = 1; n <= kItems; ++n) {
            const Item& item = ItemOf(family, n);
            const std::string number = std::to_string(n);
            // Free items register no ownership field, so there is no Store.skin1 or Store.skin7.
            if (item.owned) Fields::addStatic(stem + number, item.owned);
            Fields::addStatic(stem + "equip" + number, item.equipped);
            Fields::addStatic(stem + "selected" + number, item.selected);
        }
    }
    // Which look the buy/equip button has, read-only, so that scripts can tell `Buy` from `Equip`.
    Fields::add({"Store.showsBuy", Fields::Kind::Bool,
                 []() -> std::optional<double> {
                     const Store* s =
                         engine::Engine::exists() ? engine::Engine::current().findComponent<Store>() : nullptr;
                     // Reports no value, rather than false, when there is no store or button image
                     // to read.
                     if (!s || !s->rend) return std::nullopt;
                     return s->rend->sprite == s->Buy ? 1.0 : 0.0;
                 },
                 [](double) { return false; }});
}
