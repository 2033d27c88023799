#pragma once
// The hub's interface colours: the run's dusk palette, as the canvas tints it.
#include "platform/Color.h"

namespace hubpalette {

using engine::Color;

/// For sprites whose art carries its own colours: shown as drawn.
inline constexpr Color AsDrawn{1, 1, 1, 1};
inline constexpr Color Text{0.95f, 0.93f, 1.0f, 1};
inline constexpr Color TextDim{0.66f, 0.61f, 0.77f, 1};
inline constexpr Color Gold{1.0f, 0.78f, 0.28f, 1};
inline constexpr Color Soul{0.4f, 0.9f, 1.0f, 1};

/// A price the purse cannot pay: still read, but plainly out of reach.
inline constexpr Color outOfReach(Color c, bool unaffordable) {
    return unaffordable ? Color{c.r, c.g, c.b, c.a * 0.4f} : c;
}

} // namespace hubpalette
