#pragma once
#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
#include <cmath>

// Inline: the physics asks these for every collider and every candidate pair on every step, and a call
// would pass each shape through memory.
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
inline b2AABB boundsOf(const UprightShape& shape) {
    // Unrotated, Box2D's transform of a vertex adds the centre to it, and a box's extremes are its
    // corners; the skin goes round them last.
    b2AABB out;
    out.lowerBound.Set((shape.centre.x - shape.half.x) - shape.skin, (shape.centre.y - shape.half.y) - shape.skin);
    out.upperBound.Set((shape.centre.x + shape.half.x) + shape.skin, (shape.centre.y + shape.half.y) + shape.skin);
    return out;
}

namespace upright {

/// Box2D measures the same gaps its own way, a few roundings of the figures involved away from
/// these: far less than this share of them.
constexpr float kRoundingRoom = 1e-4f;

inline bool apartAlong(float centreA, float centreB, float halfA, float halfB, float skins) {
    const float gap = std::fabs(centreA - centreB) - (halfA + halfB);
    const float room = kRoundingRoom * (1 + std::fabs(centreA) + std::fabs(centreB) + halfA + halfB);
    return gap > skins + room;
}

} // namespace upright

/// The shapes lie apart along x or y by more than their skins, with room to spare for the rounding
/// of Box2D's collide functions: those would find no touch, and need not be asked. False whenever
/// they might find one.
inline bool clearlyApart(const UprightShape& a, const UprightShape& b) {
    const float skins = a.skin + b.skin;
    return upright::apartAlong(a.centre.x, b.centre.x, a.half.x, b.half.x, skins) ||
           upright::apartAlong(a.centre.y, b.centre.y, a.half.y, b.half.y, skins);
}

} // namespace engine
