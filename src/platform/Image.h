#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vec.h"

#include <string>

namespace engine {

/// An image of the interface showing a sprite, centred on its object, `size` canvas units large.
class Image : public Component {
public:
    ENGINE_COMPONENT(Image)

    /// The sprite's id, as the renderer's art library names it; empty draws a plain panel.
    std::string sprite;
    Color color{1, 1, 1, 1};
    Vec2 size{100, 100};
    /// Drawn only: taps pass through it to what lies beneath (glows, sparkles, hints). Any other image,
    /// seen or not, takes the taps that land on it.
    bool decoration = false;
};

} // namespace engine
