#pragma once
#include "draw/Geometry.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace draw {

/// Which points a self-crossing outline encloses.
enum class FillRule {
    EvenOdd, ///< Inside where a ray crosses the outline an odd number of times: overlaps cut holes.
    NonZero, ///< Inside where the outline winds around the point at all: overlaps stay filled.
};

/// A closed outline through the given corners, convex or not, in either turning direction.
class Polygon {
public:
    /// The polygon as seen from one small region: only the edges that can be nearest to a point there, and
    /// only the edges whose crossing count can differ across it. Curves drawn as many short edges cost a
    /// handful of edges per pixel instead of all of them.
    class Patch {
    public:
        float distance(Vec2 p) const;
        Rect bounds() const { return m_polygon->bounds(); }

    private:
        friend class Polygon;
        static constexpr std::size_t kCapacity = 24;

        const Polygon* m_polygon = nullptr;
        bool m_whole = false;  ///< Too many edges matter here: the whole polygon is evaluated.
        int m_baseWinding = 0; ///< Crossings that are the same everywhere in the region.
        std::uint8_t m_nearCount = 0;
        std::uint8_t m_crossingCount = 0;
        std::array<std::uint16_t, kCapacity> m_near{};
        std::array<std::uint16_t, kCapacity> m_crossing{};
    };

    /// The outline through points, closed back to the first; at least three are needed to enclose anything.
    Polygon(std::initializer_list<Vec2> points, FillRule rule = FillRule::NonZero);
    Polygon(std::vector<Vec2> points, FillRule rule = FillRule::NonZero);

    /// Exact distance to the nearest edge, negative inside as the fill rule decides.
    float distance(Vec2 p) const;
    Rect bounds() const { return m_bounds; }
    /// The stand-in for this polygon at points of region.
    Patch local(const Rect& region) const;

private:
    float gapSquared(std::size_t edge, Vec2 p) const;
    int crossing(std::size_t edge, Vec2 p) const;
    bool inside(int winding) const { return m_rule == FillRule::EvenOdd ? (winding & 1) != 0 : winding != 0; }

    // Edges kept as separate arrays of what the distance needs, so that one loop runs over plain floats:
    // the start corner, the end's height, the edge vector and its inverse squared length.
    std::vector<float> m_startX;
    std::vector<float> m_startY;
    std::vector<float> m_endY;
    std::vector<float> m_edgeX;
    std::vector<float> m_edgeY;
    std::vector<float> m_inverseLengthSquared;
    FillRule m_rule;
    Rect m_bounds;
};

} // namespace draw
