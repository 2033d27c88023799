#pragma once
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "progress/ItemFamily.h"

#include <cstddef>
#include <string>
#include <vector>

class HubController;

/// The wardrobe store on the equip menu: seven skins, seven scythes and seven pets, bought once with
/// souls and equipped one per family. It works on a class-wide copy of the ownership and equip flags,
/// loaded from the hub's working copy when the menu first opens in a hub visit and written back to it on
/// every physics step; the hub saves from there. Items 1 and 7 of each family are free and always owned.
class Store : public engine::Component {
public:
    ENGINE_COMPONENT(Store)

    /// Makes the item, confirm and back buttons callable by name.
    Store();

    /// Items per family, numbered 1 to 7.
    static constexpr int kItems = 7;
    /// Item `item`'s price in souls; 0 for the free items 1 and 7.
    static int Price(ItemFamily family, int item);
    /// The slot in `Preview` of item `item`'s preview object.
    static std::size_t PreviewSlot(ItemFamily family, int item);
    /// Whether item `item` is owned (items 1 and 7 always are) and whether it is equipped, by the
    /// class-wide flags: for the menu's look.
    static bool IsOwned(ItemFamily family, int item);
    static bool IsEquipped(ItemFamily family, int item);
    /// Whether item `item` is the selected one, which the buy/equip button acts on.
    static bool IsSelected(ItemFamily family, int item);

    // Class-wide flags: they outlive the scene and are reloaded only when the store first opens in a visit.
    /// Owned: items 2 to 6 only, since 1 and 7 are always owned.
    static inline bool skin2 = false, skin3 = false, skin4 = false, skin5 = false, skin6 = false;
    static inline bool scythe2 = false, scythe3 = false, scythe4 = false, scythe5 = false, scythe6 = false;
    static inline bool pet2 = false, pet3 = false, pet4 = false, pet5 = false, pet6 = false;
    /// Equipped: the store leaves exactly one per family true whenever it changes one.
    static inline bool skinequip1 = false, skinequip2 = false, skinequip3 = false, skinequip4 = false,
                       skinequip5 = false, skinequip6 = false, skinequip7 = false;
    static inline bool scytheequip1 = false, scytheequip2 = false, scytheequip3 = false, scytheequip4 = false,
                       scytheequip5 = false, scytheequip6 = false, scytheequip7 = false;
    static inline bool petequip1 = false, petequip2 = false, petequip3 = false, petequip4 = false, petequip5 = false,
                       petequip6 = false, petequip7 = false;
    /// Selected: at most one of all 21, across the families; the one `confirm` acts on.
    static inline bool skinselected1 = false, skinselected2 = false, skinselected3 = false, skinselected4 = false,
                       skinselected5 = false, skinselected6 = false, skinselected7 = false;
    static inline bool scytheselected1 = false, scytheselected2 = false, scytheselected3 = false,
                       scytheselected4 = false, scytheselected5 = false, scytheselected6 = false,
                       scytheselected7 = false;
    static inline bool petselected1 = false, petselected2 = false, petselected3 = false, petselected4 = false,
                       petselected5 = false, petselected6 = false, petselected7 = false;

    // Scene-editor references.
    /// The menu's objects, `kStoreSlots` by `StoreSlot`: what closing hides, the buy/equip button, what
    /// closing shows.
    std::vector<engine::GameObject*> UI;
    /// The 21 preview objects: pets in 0 to 5 and 20, scythes in 6 to 11 and 19, skins in 12 to 18.
    std::vector<engine::GameObject*> Preview;
    /// The menu's animator: "Close" slides it away before `CloseEM` hides it.
    engine::Animator* EquipMenuanim = nullptr;
    /// The hub whose working copy and `Coins` the store reads and writes.
    HubController* hub = nullptr;
    /// The buy/equip button's image and the two sprite ids it shows.
    engine::Image* rend = nullptr;
    std::string Buy, Equip;

    /// First opening in a hub visit: loads the flags from the hub and previews the equipped items.
    void onStart() override;
    /// Writes the flags back to the hub; after a tab press, previews the equipped items again.
    void fixedUpdate() override;

    /// The item buttons: select the item, preview it and set the buy/equip button.
    void Skin1();
    void Skin2();
    void Skin3();
    void Skin4();
    void Skin5();
    void Skin6();
    void Skin7();
    void Scythe1();
    void Scythe2();
    void Scythe3();
    void Scythe4();
    void Scythe5();
    void Scythe6();
    void Scythe7();
    void Pet1();
    void Pet2();
    void Pet3();
    void Pet4();
    void Pet5();
    void Pet6();
    void Pet7();
    /// The buy/equip button: buys the selected item if it is not owned and the souls suffice (equipping
    /// it at once), else equips it if owned. Nothing selected, or too few souls, does nothing.
    void confirm();
    /// The back button: starts the menu's closing, which takes a second.
    void backEM();
    /// Copies the class-wide ownership and equip flags into the hub's working copy.
    void Save();

    /// Previews the equipped item of each family, hides the buy/equip button and clears the selection.
    engine::Routine PreviewOpenStart();
    /// The end of closing: hides the menu, shows what it covered, leaves the shop.
    engine::Routine CloseEM();

    /// Registers the class-wide flags with the script runner, as `Store.skinselected2` and so on, and
    /// `Store.showsBuy`, whether the buy/equip button shows `Buy` (read-only).
    static void registerFields();

private:
    /// The reverse of `Save`: the flags from the hub's working copy.
    void Load();
    /// Item `item` of `family` becomes the selected one and is previewed.
    void Select(ItemFamily family, int item);
    /// Shows item `item`'s preview and hides its family's six others.
    void ShowPreview(ItemFamily family, int item) const;
    void ShowButton(const std::string& sprite) const;
    void HideButton() const;
    /// The purchase pass's step for one item, then the equip pass's.
    void Buys(ItemFamily family, int item);
    void Equips(ItemFamily family, int item);
};
