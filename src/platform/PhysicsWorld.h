#pragma once
#include <memory>

namespace engine {

class Body;
class Collider;
class Engine;

/// Trigger physics on Box2D: moves bodies by their velocities, finds overlaps of colliders and
/// reports contact begin and end to both sides. Bodies and colliders enter and leave it as they are
/// enabled and disabled; only the engine's frame steps it.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Number of enabled colliders.
    int colliderCount() const;

private:
    friend class Body;
    friend class Collider;
    friend class Engine;

    void addBody(Body& body);
    void removeBody(Body& body);
    void addCollider(Collider& collider);
    /// Removes the collider's shape; a contact it had ends, reported at the next dispatch.
    void removeCollider(Collider& collider);

    /// Moves bodies by dt, brings shapes up to date and finds contacts.
    void step(float dt);
    /// Reports the contacts found (and ended) since the last dispatch. Within a physics step an
    /// object destroyed in that step still receives them; at the end of a frame only the living do.
    void dispatchContacts(bool duringStep);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
