#include "draw/Primitives.h"

#include <algorithm>
#include <numbers>

namespace draw {

Ellipse::Ellipse(Vec2 centre, Vec2 radii)
    : m_centre(centre), m_a(std::max(radii.x, 1e-6f)), m_b(std::max(radii.y, 1e-6f)), m_inverseA(1.0f / m_a),
      m_inverseB(1.0f / m_b), m_evoluteX((m_a * m_a - m_b * m_b) / m_a), m_evoluteY((m_b * m_b - m_a * m_a) / m_b) {}

float Ellipse::distance(Vec2 p) const {
    const float px = std::abs(p.x - m_centre.x);
    const float py = std::abs(p.y - m_centre.y);
    // Walk the nearest point (a * tx, b * ty) on the first quadrant's arc: each step replaces the ellipse
    // by its circle of curvature at the current point, centred on the evolute (ex, ey). Three steps are
    // exact to well under a hundredth of a pixel.
    float tx = std::numbers::sqrt2_v<float> * 0.5f;
    float ty = tx;
    for (int step = 0; step < 3; ++step) {
        const float ex = m_evoluteX * tx * tx * tx;
        const float ey = m_evoluteY * ty * ty * ty;
        const float rx = m_a * tx - ex;
        const float ry = m_b * ty - ey;
        const float qx = px - ex;
        const float qy = py - ey;
        const float ratio = std::sqrt((rx * rx + ry * ry) / std::max(qx * qx + qy * qy, 1e-24f));
        tx = limit((qx * ratio + ex) * m_inverseA, 0.0f, 1.0f);
        ty = limit((qy * ratio + ey) * m_inverseB, 0.0f, 1.0f);
        const float normalize = 1.0f / std::sqrt(tx * tx + ty * ty);
        tx *= normalize;
        ty *= normalize;
    }
    const float gap = length(Vec2{px - m_a * tx, py - m_b * ty});
    const float ux = px * m_inverseA;
    const float uy = py * m_inverseB;
    return ux * ux + uy * uy < 1.0f ? -gap : gap;
}

float Arc::distance(Vec2 p) const {
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    const Vec2 rel = p - centre;
    // Measure the angle from whichever end the arc grows from, so the sweep is always positive.
    const float first = sweep >= 0.0f ? start : start + sweep;
    const float span = std::min(std::abs(sweep), kTurn);
    float along = std::atan2(rel.y, rel.x) - first;
    along -= kTurn * std::floor(along / kTurn);
    const float halfWidth = width * 0.5f;
    if (along <= span) {
        return std::abs(length(rel) - radius) - halfWidth;
    }
    const Vec2 endA = centre + direction(first) * radius;
    const Vec2 endB = centre + direction(first + span) * radius;
    return std::min(length(p - endA), length(p - endB)) - halfWidth;
}

} // namespace draw
