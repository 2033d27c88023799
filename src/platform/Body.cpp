#include "platform/Body.h"

#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"

namespace engine {

void Body::onEnable() { engine().physics().addBody(*this); }
void Body::onDisable() { engine().physics().removeBody(*this); }

void Collider::onEnable() { engine().physics().addCollider(*this); }
void Collider::onDisable() { engine().physics().removeCollider(*this); }

} // namespace engine
