/*
 * Ties bodies and colliders to the physics world for as long as they are enabled, and eases the
 * drawn position of moving objects.
 */
#include "platform/Body.h"

#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PhysicsWorld.h"

namespace engine {

void Body::onEnable() {
    lastStepTravel = {};
    engine().physics().addBody(*this);
}
void Body::onDisable() { engine().physics().removeBody(*this); }

void Collider::onEnable() { engine().physics().addCollider(*this); }
void Collider::onDisable() { engine().physics().removeCollider(*this); }

Vec3 drawnPosition(const GameObject& object, float stepFraction) {
    Vec2 ahead;
    for (const GameObject* o = &object; o; o = o->parent())
        if (const Body* body = o->get<Body>(); body && body->isEnabled()) ahead += body->lastStepTravel;
    // With stepFraction 0.25, an object that the last step carried 0.4 units is drawn 0.3 units
    // short of its position.
    const float behind = 1 - stepFraction;
    return object.position() - Vec3{ahead.x * behind, ahead.y * behind, 0};
}

} // namespace engine
