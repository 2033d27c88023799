#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"

#include <cstddef>
#include <string>
#include <vector>

class HubController;

/// The hub's furniture: one of three sets (0 basic, free; 1 japanese; 2 norse) stands in the room, lights
/// its own glow and chooses the hub's music. Its menu pages through the sets, previews the page's set in
/// the room itself, buys a set with the hub's souls and equips it; closed, the room snaps back to the
/// equipped set. Ownership and equipment are mirrored into the hub's working copy on every physics step.
class Furniture : public engine::Component {
public:
    ENGINE_COMPONENT(Furniture)

    /// Makes the menu's buttons callable by name.
    Furniture();

    /// The sets sold in the menu: japanese (1) and norse (2); basic (0) is always owned.
    static constexpr int kJapanesePrice = 1000;
    static constexpr int kNorsePrice = 2000;

    /// The japanese and norse sets are owned.
    bool japanese = false;
    bool norse = false;
    /// Which set is equipped; exactly one is true after any change the menu makes.
    bool basicequip = false;
    bool japaneseequip = false;
    bool norseequip = false;

    /// Slots 0 to 2: the page decorations, slot 2 - s shown on page s; then `FurSlot`'s, what closing
    /// the menu hides and shows.
    std::vector<engine::GameObject*> fur;
    /// The price labels of the japanese and the norse set by `FurPrice`, shown while not owned.
    std::vector<engine::GameObject*> prices;
    /// Two objects of the hub, both shown again when the menu closes.
    std::vector<engine::GameObject*> HubUI;
    /// One glow per set, by set number; only the shown set's is lit.
    std::vector<engine::GameObject*> HubGlow;
    /// The hub, whose working copy holds the flags and the souls.
    HubController* hub = nullptr;
    /// The furniture object's own sprite, taken when it starts.
    engine::Sprite* rend = nullptr;
    /// The furniture pictures (sprite ids) of the three sets.
    std::string Basic, Japanese, Norse;

    /// While the menu is open the page viewed, otherwise the equipped set (0 to 2). Saved as the hub's
    /// `furnitureSet` on every step, so a value saved while browsing is put right once the menu closes.
    static inline int FurnitureSet = 0;
    /// The furniture menu is open: the hub's main menu stays hidden meanwhile.
    static inline bool InMenu = false;

    /// Takes the sprite, loads the flags from the hub's working copy, opens closed on the saved set.
    void onStart() override;
    /// Saves into the working copy, then shows the page's set (menu open) or the equipped one (closed).
    void fixedUpdate() override;

    // Buttons of the menu.
    /// The page arrows; no wrap-around past the first or last set.
    void pageRight();
    void pageLeft();
    /// Buys (if the souls suffice) and equips the page's set, switching the music to it; an owned set
    /// is equipped for free. Ignored while the farm is shown.
    void FurnitureConfirm();
    /// Closes the menu; the room shows the equipped set again at the next physics step.
    void back();
    /// Copies the flags and `FurnitureSet` into the hub's working copy.
    void Save();

    /// Registers the instance and class-wide fields with the script runner.
    static void registerFields();

private:
    /// Equips exactly set (0 to 2).
    void Equip(int set);
    /// Shows set in the room: its picture and its glow only.
    void ShowSet(int set) const;
    /// Shows only the page decoration of page.
    void ShowPage(int page) const;
    static void Show(const std::vector<engine::GameObject*>& list, std::size_t slot, bool shown);
};
