#pragma once
#include "draw/Geometry.h"
#include "draw/Limit.h"
#include "draw/Rgba.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <initializer_list>
#include <span>

namespace draw {

/// What fills a shape: the premultiplied colour at each design-space point.
template <class P>
concept Paint = requires(const P& paint, Vec2 point) {
    { paint.at(point) } -> std::same_as<Pixel>;
};

/// One colour everywhere.
struct Solid {
    /// The paint of colour.
    constexpr Solid(const Rgba& colour) : pixel(premultiply(colour)) {}
    constexpr Pixel at(Vec2) const { return pixel; }

    Pixel pixel;
};

/// A colour at a position along a gradient, 0 at its start and 1 at its end.
struct Stop {
    float offset = 0.0f;
    Rgba colour;
};

/// The colours of a gradient, looked up from a table built once: gradients fill every pixel of big
/// areas such as the sky. Colours blend premultiplied, so fading to transparent keeps its hue.
class Ramp {
public:
    /// Through stops in increasing order of offset; before the first and after the last the end colours
    /// hold.
    explicit Ramp(std::span<const Stop> stops);
    Ramp(std::initializer_list<Stop> stops) : Ramp(std::span<const Stop>(stops.begin(), stops.size())) {}
    /// From one colour to another.
    Ramp(const Rgba& from, const Rgba& to);

    /// The colour at t, clamped to [0, 1].
    Pixel at(float t) const { return m_table[static_cast<std::size_t>(limit(t, 0.0f, 1.0f) * (kSize - 1) + 0.5f)]; }

private:
    static constexpr int kSize = 256;
    std::array<Pixel, kSize> m_table;
};

/// A gradient along the line from start to end, constant across it.
class LinearGradient {
public:
    LinearGradient(Vec2 start, Vec2 end, const Ramp& ramp)
        : m_start(start), m_step((end - start) / std::max(dot(end - start, end - start), 1e-12f)), m_ramp(ramp) {}

    Pixel at(Vec2 p) const { return m_ramp.at(dot(p - m_start, m_step)); }

private:
    Vec2 m_start;
    Vec2 m_step; ///< The direction scaled so that the dot product runs from 0 at start to 1 at end.
    Ramp m_ramp;
};

/// A gradient in rings: the ramp's start at centre, its end at radius and beyond.
class RadialGradient {
public:
    RadialGradient(Vec2 centre, float radius, const Ramp& ramp)
        : m_centre(centre), m_inverseRadius(1.0f / radius), m_ramp(ramp) {}

    Pixel at(Vec2 p) const { return m_ramp.at(length(p - m_centre) * m_inverseRadius); }

private:
    Vec2 m_centre;
    float m_inverseRadius;
    Ramp m_ramp;
};

} // namespace draw
