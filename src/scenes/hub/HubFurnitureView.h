#pragma once
#include "platform/Engine.h"

class HubController;

namespace hubfurniture {

/// Builds the furniture of the hub scene: the furniture object in the room with its `Furniture`
/// component, the three sets' glows, the furniture menu (page decorations, arrows, prices, confirm and
/// back) and the main menu's furniture button. Call it once the interface is built: it fills
/// `HubSlot::FurnitureMenu` and adds to `HubSlot::MainMenu`.
void buildFurniture(engine::Engine& e, HubController& hub);

} // namespace hubfurniture
