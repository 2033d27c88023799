#include "draw/Polygon.h"

#include "draw/Limit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace draw {

namespace {

Rect boundsOf(const std::vector<Vec2>& points) {
    if (points.empty()) {
        return {0, 0, -1, -1};
    }
    Rect r{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Vec2 p : points) {
        r = unite(r, Rect{p.x, p.y, p.x, p.y});
    }
    return r;
}

} // namespace

Polygon::Polygon(std::initializer_list<Vec2> points, FillRule rule) : Polygon(std::vector<Vec2>(points), rule) {}

Polygon::Polygon(std::vector<Vec2> points, FillRule rule) : m_rule(rule), m_bounds(boundsOf(points)) {
    const std::size_t count = points.size();
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const Vec2 edge = points[i] - points[j];
        const float lengthSquared = dot(edge, edge);
        m_startX.push_back(points[j].x);
        m_startY.push_back(points[j].y);
        m_endY.push_back(points[i].y);
        m_edgeX.push_back(edge.x);
        m_edgeY.push_back(edge.y);
        m_inverseLengthSquared.push_back(lengthSquared > 0.0f ? 1.0f / lengthSquared : 0.0f);
    }
}

inline float Polygon::gapSquared(std::size_t edge, Vec2 p) const {
    const float relX = p.x - m_startX[edge];
    const float relY = p.y - m_startY[edge];
    const float edgeX = m_edgeX[edge];
    const float edgeY = m_edgeY[edge];
    const float t = unitLimit((relX * edgeX + relY * edgeY) * m_inverseLengthSquared[edge]);
    const float gapX = relX - edgeX * t;
    const float gapY = relY - edgeY * t;
    return gapX * gapX + gapY * gapY;
}

inline int Polygon::crossing(std::size_t edge, Vec2 p) const {
    // Whether the edge crosses the horizontal ray to the right of p, signed by the edge's direction. Heights
    // are compared as given (above meaning at or above p on screen), so that two edges meeting at a corner
    // agree about it; & rather than && leaves no branches to mispredict.
    const float side = m_edgeX[edge] * (p.y - m_startY[edge]) - m_edgeY[edge] * (p.x - m_startX[edge]);
    const int startAbove = m_startY[edge] <= p.y;
    const int endAbove = m_endY[edge] <= p.y;
    const int upward = startAbove & (1 - endAbove) & static_cast<int>(side > 0.0f);
    const int downward = (1 - startAbove) & endAbove & static_cast<int>(side < 0.0f);
    return upward - downward;
}

float Polygon::distance(Vec2 p) const {
    float nearestSquared = std::numeric_limits<float>::max();
    int winding = 0;
    for (std::size_t i = 0; i < m_startX.size(); ++i) {
        const float gap = gapSquared(i, p);
        nearestSquared = gap < nearestSquared ? gap : nearestSquared;
        winding += crossing(i, p);
    }
    const float gap = std::sqrt(nearestSquared);
    return inside(winding) ? -gap : gap;
}

Polygon::Patch Polygon::local(const Rect& region) const {
    Patch patch;
    patch.m_polygon = this;
    const Vec2 centre = region.centre();
    const float reach = length(region.halfSize());
    const std::size_t count = m_startX.size();
    if (count > std::numeric_limits<std::uint16_t>::max()) {
        patch.m_whole = true;
        return patch;
    }

    // Every point of the region lies within reach of the centre, so its nearest edge lies within
    // (centre's nearest) + 2 * reach of the centre.
    float nearestSquared = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < count; ++i) {
        nearestSquared = std::min(nearestSquared, gapSquared(i, centre));
    }
    const float keep = std::sqrt(nearestSquared) + 2.0f * reach;
    const float keepSquared = keep * keep;

    for (std::size_t i = 0; i < count; ++i) {
        if (gapSquared(i, centre) <= keepSquared) {
            if (patch.m_nearCount == Patch::kCapacity) {
                patch.m_whole = true;
                return patch;
            }
            patch.m_near[patch.m_nearCount++] = static_cast<std::uint16_t>(i);
        }
        // An edge counts the same for every point of the region when it lies wholly above or below the
        // region's rows, wholly to its left, or to its right across all of its rows; counting it at the
        // centre then holds for all.
        const float startX = m_startX[i];
        const float endX = startX + m_edgeX[i];
        const float lowY = std::min(m_startY[i], m_endY[i]);
        const float highY = std::max(m_startY[i], m_endY[i]);
        const bool sameEverywhere =
            highY < region.top || lowY > region.bottom || std::max(startX, endX) < region.left ||
            (std::min(startX, endX) > region.right && lowY <= region.top && highY > region.bottom);
        if (sameEverywhere) {
            patch.m_baseWinding += crossing(i, centre);
        } else {
            if (patch.m_crossingCount == Patch::kCapacity) {
                patch.m_whole = true;
                return patch;
            }
            patch.m_crossing[patch.m_crossingCount++] = static_cast<std::uint16_t>(i);
        }
    }
    return patch;
}

float Polygon::Patch::distance(Vec2 p) const {
    if (m_whole) {
        return m_polygon->distance(p);
    }
    float nearestSquared = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < m_nearCount; ++i) {
        const float gap = m_polygon->gapSquared(m_near[i], p);
        nearestSquared = gap < nearestSquared ? gap : nearestSquared;
    }
    int winding = m_baseWinding;
    for (std::size_t i = 0; i < m_crossingCount; ++i) {
        winding += m_polygon->crossing(m_crossing[i], p);
    }
    const float gap = std::sqrt(nearestSquared);
    return m_polygon->inside(winding) ? -gap : gap;
}

} // namespace draw
