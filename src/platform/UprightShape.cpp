#include "platform/UprightShape.h"

#include <cmath>

namespace engine {
namespace {

/// Box2D measures the same gaps its own way, a few roundings of the figures involved away from
/// these: far less than this share of them.
constexpr float kRoundingRoom = 1e-4f;

bool apartAlong(float centreA, float centreB, float halfA, float halfB, float skins) {
    const float gap = std::fabs(centreA - centreB) - (halfA + halfB);
    const float room = kRoundingRoom * (1 + std::fabs(centreA) + std::fabs(centreB) + halfA + halfB);
    return gap > skins + room;
}

} // namespace

b2AABB boundsOf(const UprightShape& shape) {
    // Unrotated, Box2D's transform of a vertex adds the centre to it, and a box's extremes are its
    // corners; the skin goes round them last.
    b2AABB out;
    out.lowerBound.Set((shape.centre.x - shape.half.x) - shape.skin, (shape.centre.y - shape.half.y) - shape.skin);
    out.upperBound.Set((shape.centre.x + shape.half.x) + shape.skin, (shape.centre.y + shape.half.y) + shape.skin);
    return out;
}

bool clearlyApart(const UprightShape& a, const UprightShape& b) {
    const float skins = a.skin + b.skin;
    return apartAlong(a.centre.x, b.centre.x, a.half.x, b.half.x, skins) ||
           apartAlong(a.centre.y, b.centre.y, a.half.y, b.half.y, skins);
}

} // namespace engine
