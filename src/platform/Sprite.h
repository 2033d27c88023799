#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vec.h"

#include <string>

namespace engine {

/// Draws a sprite in the world, centred on its object, `size` world units large before scale.
class Sprite : public Component {
public:
    ENGINE_COMPONENT(Sprite)

    std::string sprite;
    Color color{1, 1, 1, 1};
    Vec2 size{1, 1};
    /// Higher orders are drawn over lower ones; ties keep creation order.
    int order = 0;
    bool flipX = false;
};

} // namespace engine
