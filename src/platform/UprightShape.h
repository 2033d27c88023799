#pragma once
#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

namespace engine {

/// A trigger shape as the physics world keeps it, never rotated: a circle or a box at a centre.
struct UprightShape {
    b2Vec2 centre{0, 0};
    /// Half extents: the radius on both axes for a circle.
    b2Vec2 half{0, 0};
    /// The polygon radius Box2D puts round a box; none round a circle.
    float skin = 0;
};

/// The bounds Box2D's ComputeAABB gives the shape at its centre with no rotation, bit for bit: the
/// broad phase's tree, and so the order in which pairs are found, rests on them.
b2AABB boundsOf(const UprightShape& shape);

/// The shapes lie apart along x or y by more than their skins, with room to spare for the rounding
/// of Box2D's collide functions: those would find no touch, and need not be asked. False whenever
/// they might find one.
bool clearlyApart(const UprightShape& a, const UprightShape& b);

} // namespace engine
