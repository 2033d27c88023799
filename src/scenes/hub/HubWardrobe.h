#pragma once
#include "platform/GameObject.h"

class HubController;

namespace hubwardrobe {

/// The main menu's three ways into the store: the wardrobe (skins), the weapon rack (scythes) and the
/// pets, as round buttons under menu.
void addStoreButtons(engine::GameObject& menu, HubController& hub);

/// Builds the equip menu under canvas with its `Store`: the character preview of 21 items, the three
/// pages of seven priced items, the tabs and their marks, the buy/equip and back buttons. Fills the
/// hub's `UI` slots of the menu, its pages and its tab marks, and `EquipMenuanim`.
/// Hidden until a store button opens it.
engine::GameObject& buildEquipMenu(engine::GameObject& canvas, HubController& hub);

} // namespace hubwardrobe
