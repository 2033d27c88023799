#pragma once
#include "platform/Engine.h"

#include <vector>

class BackgroundElements;

namespace runscenery {

/// The four themes' scenery: their roots (inactive until the run chooses one) and every scrolling tile.
struct Scenery {
    /// Slot N-1 for theme N.
    std::vector<engine::GameObject*> themes;
    std::vector<BackgroundElements*> tiles;
};

/// Builds the scenery of all four themes: three parallax layers of two tiles each.
Scenery buildScenery(engine::Engine& engine);

} // namespace runscenery
