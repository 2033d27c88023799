#pragma once
#include "draw/Geometry.h"
#include "draw/Limit.h"

#include <algorithm>
#include <cmath>

namespace draw {

/// A disc.
struct Circle {
    Vec2 centre;
    float radius = 0.0f;

    float distance(Vec2 p) const { return length(p - centre) - radius; }
    Rect bounds() const { return Rect::around(centre, {radius, radius}); }
};

/// An axis-aligned ellipse of the given half axes.
class Ellipse {
public:
    Ellipse(Vec2 centre, Vec2 radii);

    /// The true distance to the nearest edge point, found by a few curvature-guided steps.
    float distance(Vec2 p) const;
    Rect bounds() const { return Rect::around(m_centre, {m_a, m_b}); }

private:
    Vec2 m_centre;
    float m_a;
    float m_b;
    // Constants of the nearest-point steps, worked out once: the steps run for every pixel on the edge.
    float m_inverseA;
    float m_inverseB;
    float m_evoluteX; ///< (a^2 - b^2) / a
    float m_evoluteY; ///< (b^2 - a^2) / b
};

/// An axis-aligned rectangle.
struct Box {
    Rect rect;

    float distance(Vec2 p) const {
        const Vec2 c = rect.centre();
        const Vec2 h = rect.halfSize();
        const Vec2 q{std::abs(p.x - c.x) - h.x, std::abs(p.y - c.y) - h.y};
        const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return length(outside) + std::min(std::max(q.x, q.y), 0.0f);
    }
    Rect bounds() const { return rect; }
};

/// An axis-aligned rectangle with circular corners (radius clamped to half the shorter side): panels,
/// buttons, gravestones.
struct RoundedBox {
    Rect rect;
    float radius = 0.0f;

    float distance(Vec2 p) const {
        const Vec2 h = rect.halfSize();
        const float r = limit(radius, 0.0f, std::min(h.x, h.y));
        const Box inner{Rect::around(rect.centre(), {h.x - r, h.y - r})};
        return inner.distance(p) - r;
    }
    Rect bounds() const { return rect; }
};

/// A line segment of the given width with round ends (a capsule): limbs, handles, strokes.
struct Capsule {
    Vec2 from;
    Vec2 to;
    float width = 1.0f;

    float distance(Vec2 p) const {
        const Vec2 span = to - from;
        const Vec2 rel = p - from;
        const float spanSquared = dot(span, span);
        const float t = spanSquared > 0.0f ? unitLimit(dot(rel, span) / spanSquared) : 0.0f;
        return length(rel - span * t) - width * 0.5f;
    }
    Rect bounds() const {
        const Rect ends{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)};
        return ends.expanded(width * 0.5f);
    }
};

/// A band of the given width along a circular arc, with round ends: smiles, hood rims, blade edges.
/// Angles in radians from +x, growing clockwise on screen; sweep may be negative.
struct Arc {
    Vec2 centre;
    float radius = 0.0f;
    float start = 0.0f;
    float sweep = 0.0f;
    float width = 1.0f;

    float distance(Vec2 p) const;
    Rect bounds() const { return Rect::around(centre, {radius, radius}).expanded(width * 0.5f); }
};

} // namespace draw
