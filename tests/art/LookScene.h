#pragma once
#include "platform/Engine.h"

namespace engine {
class Button;
}

namespace artlook {

/// The interface scene the look is judged on: a panel, a button at rest and one held, a struck-through
/// price, a bar part filled, and the soul and the reaper in the world behind.
struct LookScene {
    engine::Button* play = nullptr; ///< At the panel's bottom left, at rest.
    engine::Button* buy = nullptr;  ///< At the bottom right, held.
};

/// Builds the scene into engine, with a camera showing 10 world units of height.
LookScene buildLookScene(engine::Engine& engine);

} // namespace artlook
