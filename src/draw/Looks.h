#pragma once
#include "draw/Limit.h"
#include "draw/Rgba.h"

#include <cmath>

// What a painter lays at a pixel, given its distance from a shape's edge in pixels and the paint there.
// Beyond reach a look lays nothing; at solid and further in it lays what it lays deep inside. A soft look
// changes so slowly with distance that the rasterizer may blend distances across a tile from its corners,
// where that misses the true distance by no more than its blendTolerance() pixels.
namespace draw::looks {

/// Coverage of a pixel by a straight edge at distance d: a one-pixel ramp centred on the edge.
inline float edgeCoverage(float d) { return limit(0.5f - d, 0.0f, 1.0f); }

inline Pixel scaled(const Pixel& p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }

/// The inside, with a soft edge.
struct Fill {
    static constexpr bool soft = false;
    float reach = 0.5f;
    float solid = -0.5f;

    Pixel operator()(float d, const Pixel& paint) const { return scaled(paint, edgeCoverage(d)); }
};

/// The inside and a band of ink of the given half width centred on the edge, laid in one pass.
struct Inked {
    static constexpr bool soft = false;
    float halfWidth;
    Pixel ink;
    float reach = halfWidth + 0.5f;
    float solid = -halfWidth - 0.5f;

    Pixel operator()(float d, const Pixel& paint) const {
        return over(scaled(ink, edgeCoverage(std::abs(d) - halfWidth)), scaled(paint, edgeCoverage(d)), 1.0f);
    }
};

/// The paint inside and a halo fading from the edge to nothing at reach: strong near, a long soft tail.
struct Halo {
    static constexpr bool soft = true;
    float reach;
    float solid = 0.0f;

    /// The fade is steepest at the edge, 3 / reach per pixel: this error there moves it by two 8-bit levels.
    float blendTolerance() const { return reach / (3.0f * 128.0f); }

    Pixel operator()(float d, const Pixel& paint) const {
        if (d <= 0.0f) {
            return paint;
        }
        const float fade = 1.0f - d / reach;
        return fade > 0.0f ? scaled(paint, fade * fade * fade) : Pixel{};
    }
};

} // namespace draw::looks
