#pragma once
#include "platform/Component.h"
#include "platform/Vec.h"

namespace engine {

/// Gives its object a velocity; colliders on it and on its children belong to it. Nothing else moves
/// a body: there is no gravity and no collision response, every contact is a trigger contact.
class Body : public Component {
public:
    ENGINE_COMPONENT(Body)

    /// World units per second.
    Vec2 velocity;
    /// A frozen body does not move, whatever its velocity.
    bool frozen = false;

    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
