#pragma once
// What the wardrobe tells of each item: its name, and a line on what it changes in a run.
#include "progress/ItemFamily.h"

#include <string>

namespace wardrobetexts {

/// One item's name and line.
struct ItemText {
    std::string name;
    std::string line;
};

/// Item `item` (1 to 7) of the skins, scythes or pets. The lines tell what the run makes of the item, in the
/// run's own numbers; a skin's says that it is a look alone.
ItemText itemText(ItemFamily family, int item);

} // namespace wardrobetexts
