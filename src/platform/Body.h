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
    /// How far the last physics step carried the object, in world units; zero if it did not move it.
    /// Drawing eases the object across it, so motion stays smooth when frames and steps do not align.
    Vec2 lastStepTravel;

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    bool inWorld_ = false; ///< between joining the physics world and leaving it
};

/// Where to draw an object: its position eased back along the last step of every body that carries it,
/// by the part of the next step not yet elapsed (stepFraction 0: where the previous step left it, 1: where
/// it is). Moves made by code outside the physics are shown at once.
Vec3 drawnPosition(const GameObject& object, float stepFraction);

} // namespace engine
