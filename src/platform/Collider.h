#pragma once
#include "platform/Component.h"
#include "platform/Vec.h"

namespace engine {

class Body;

/// A trigger shape on its object: a circle or a box, offset from the object and scaled with it.
/// It belongs to the body of its object or of its nearest ancestor; without one it is static.
class Collider : public Component {
public:
    ENGINE_COMPONENT(Collider)

    enum class Shape { Circle, Box };

    Shape shape = Shape::Circle;
    /// The circle's radius, before the object's scale.
    float radius = 0.5f;
    /// The box's full size, before the object's scale.
    Vec2 size{1, 1};
    /// Centre relative to the object, before its scale.
    Vec2 offset;

    Collider() = default;
    /// A circle of that radius.
    explicit Collider(float circleRadius, Vec2 centre = {}) : radius(circleRadius), offset(centre) {}
    /// A box of that full size.
    explicit Collider(Vec2 boxSize, Vec2 centre = {}) : shape(Shape::Box), size(boxSize), offset(centre) {}

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    int slot_ = -1; ///< its place in the physics world, while enabled
};

} // namespace engine
